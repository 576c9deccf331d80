#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

#include "aws_credentials.h"

namespace tarnwell {

// AWS Signature Version 4 in the Authorization header form, over OpenSSL's SHA-256 and
// HMAC-SHA256.
class AwsSignatureV4 {
public:
    static inline const QByteArray kAlgorithm = QByteArrayLiteral("AWS4-HMAC-SHA256");

    // What is signed of one request. Every header given is signed; the caller sends exactly
    // these.
    struct Request {
        QByteArray method;
        QByteArray canonicalUri;    // already URI-encoded, starting with "/"
        QByteArray canonicalQuery;  // already in canonical form; empty for none
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        QByteArray payloadHash;  // hex SHA-256 of the body
    };

    AwsSignatureV4(QString region, QString service);

    // The value of the Authorization header, signed at the time given (taken in UTC).
    QByteArray authorization(const Request& request, const AwsCredentials& credentials,
                             const QDateTime& time) const;
    // The parts, for tests against published examples.
    static QByteArray canonicalRequest(const Request& request);
    QByteArray stringToSign(const Request& request, const QDateTime& time) const;
    QByteArray signature(const Request& request, const QString& secretAccessKey,
                         const QDateTime& time) const;

    // "20130524T000000Z", the form of x-amz-date.
    static QByteArray amzDate(const QDateTime& time);
    static QByteArray sha256Hex(const QByteArray& data);
    // Every byte but the unreserved A-Z a-z 0-9 - _ . ~ percent-encoded in upper case; "/"
    // kept when asked, so that an object key is encoded segment by segment.
    static QByteArray uriEncode(const QByteArray& text, bool keepSlash);

private:
    QByteArray scope(const QDateTime& time) const;
    static QByteArray signedHeaders(const Request& request);

    QString region_;
    QString service_;
};

}  // namespace tarnwell
