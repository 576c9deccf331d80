#pragma once

#include <QUrl>

#include "i_s3_client_factory.h"
#include "network/request_timeouts.h"

namespace tarnwell {

// Clients of the real store, or of the endpoint given (path style).
class S3ClientFactory final : public IS3ClientFactory {
public:
    explicit S3ClientFactory(QUrl endpoint = {}, network::RequestTimeouts timeouts =
                                                     network::RequestTimeouts::fromBuildSettings());

    // The build's TARNWELL_S3_ENDPOINT; empty for the real store.
    static QUrl buildEndpoint();

    std::unique_ptr<IS3Client> create(QString region, AwsCredentials credentials) override;

private:
    QUrl endpoint_;
    network::RequestTimeouts timeouts_;
};

}  // namespace tarnwell
