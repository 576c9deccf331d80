#pragma once

#include <memory>

#include "aws_credentials.h"
#include "i_s3_client.h"

namespace tarnwell {

// Makes a client for each target: every file comes with its own credentials.
class IS3ClientFactory {
public:
    virtual ~IS3ClientFactory() = default;

    virtual std::unique_ptr<IS3Client> create(QString region, AwsCredentials credentials) = 0;
};

}  // namespace tarnwell
