#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "aws_signature_v4.h"
#include "i_s3_client.h"
#include "network/network_access.h"
#include "network/request_timeouts.h"

namespace tarnwell {

// PutObject over HTTP, signed with Signature Version 4 in the Authorization header. The address
// is https://{bucket}.s3.{region}.amazonaws.com/{key}, or {endpoint}/{bucket}/{key} (path
// style) when an endpoint is given; the key is percent-encoded segment by segment. A bucket,
// region or key that could name anything else (see S3AddressParts) is refused with an
// S3Exception before anything is sent. A put ends when nothing moves for the inactivity limit,
// however long it takes while it moves, and is sent once.
class S3Client final : public IS3Client {
public:
    using Clock = std::function<QDateTime()>;

    S3Client(QString region, AwsCredentials credentials, QUrl endpoint = {}, Clock clock = {},
             network::RequestTimeouts timeouts = network::RequestTimeouts::fromBuildSettings());

    [[nodiscard]] QCoro::Task<std::optional<QString>> putObject(
        S3PutObjectRequest request) override;

    // The address of a key, and the canonical path that is signed for it.
    QUrl addressOf(const QString& bucket, const QString& key) const;
    QByteArray canonicalPathOf(const QString& bucket, const QString& key) const;

private:
    std::optional<QString> refusalOf(const S3PutObjectRequest& request) const;
    AwsSignatureV4::Request signedRequestFor(const S3PutObjectRequest& request, const QUrl& address,
                                             const QDateTime& time) const;
    [[noreturn]] void throwRefusal(int status, const QByteArray& body) const;
    QString withoutSecrets(QString text) const;

    QString region_;
    AwsCredentials credentials_;
    QUrl endpoint_;
    Clock clock_;
    network::RequestTimeouts timeouts_;
    AwsSignatureV4 signer_;
    network::NetworkAccess network_;
};

}  // namespace tarnwell
