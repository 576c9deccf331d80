#include "s3_client_factory.h"

#include "s3_client.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

S3ClientFactory::S3ClientFactory(QUrl endpoint) : endpoint_(std::move(endpoint)) {
}

QUrl S3ClientFactory::buildEndpoint() {
    return QUrl(QString::fromUtf8(build_settings::kS3Endpoint));
}

std::unique_ptr<IS3Client> S3ClientFactory::create(QString region, AwsCredentials credentials) {
    return std::make_unique<S3Client>(std::move(region), std::move(credentials), endpoint_);
}

}  // namespace tarnwell
