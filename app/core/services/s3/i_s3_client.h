#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

#include "s3_put_object_request.h"

namespace tarnwell {

// An S3 client for one region and one set of credentials.
class IS3Client {
public:
    virtual ~IS3Client() = default;

    // The response's entity tag as the store sent it (quotes included), none when it sent none.
    // Throws S3Exception for any answer but 2xx and for a transport error.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> putObject(
        S3PutObjectRequest request) = 0;
};

}  // namespace tarnwell
