/*
 * Makes S3 clients that share one endpoint and one set of time limits, both fixed when the factory
 * is built, while the region and credentials are handed over with each create call.
 */
#include "s3_client_factory.h"

#include "s3_client.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

S3ClientFactory::S3ClientFactory(QUrl endpoint, network::RequestTimeouts timeouts)
    : endpoint_(std::move(endpoint)), timeouts_(timeouts) {
}

QUrl S3ClientFactory::buildEndpoint() {
    return QUrl(QString::fromUtf8(build_settings::kS3Endpoint));
}

std::unique_ptr<IS3Client> S3ClientFactory::create(QString region, AwsCredentials credentials) {
    return std::make_unique<S3Client>(std::move(region), std::move(credentials), endpoint_,
                                      S3Client::Clock(), timeouts_);
}

}  // namespace tarnwell
