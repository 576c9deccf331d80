/*
 * Uploads one object with a signed PUT and turns the answer into an entity tag or an S3Exception.
 * putObject() first checks the names, then builds the address and the signed headers from one
 * reading of the clock, sends them and waits for the reply. The path in the address and the path
 * that is signed come from the same function, because any difference between them would make the
 * store reject the signature. Error text passes through withoutSecrets() before it is thrown where
 * it quotes the store or the transport.
 */
#include "s3_client.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QXmlStreamReader>

#include "core/network/cut_short_reply.h"
#include "network/reply_failure.h"
#include "network/reply_timeout.h"
#include "network/send_once.h"
#include "s3_address_parts.h"
#include "s3_exception.h"

namespace tarnwell {

namespace {

// Code and Message of the store's <Error> document; empty when the body is none.
std::pair<QString, QString> s3ErrorOf(const QByteArray& body) {
    QXmlStreamReader xml(body);
    QString code;
    QString message;
    // atEnd() also turns true on a parse error, so a body that is not XML ends the loop and leaves
    // both texts empty.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("Code")) {
            code = xml.readElementText();
        } else if (xml.name() == QLatin1String("Message")) {
            message = xml.readElementText();
        }
    }
    return {code, message};
}

// Never a null array: Qt drops a header set to one, and a signed header must be sent.
QByteArray headerValue(const QString& text) {
    QByteArray value = text.toUtf8();
    return value.isNull() ? QByteArray("") : value;
}

QByteArray hostOf(const QUrl& address) {
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    const int defaultPort = address.scheme() == QLatin1String("https") ? 443 : 80;
    if (address.port() != -1 && address.port() != defaultPort) {
        host += ':' + QByteArray::number(address.port());
    }
    return host;
}

}  // namespace

S3Client::S3Client(QString region, AwsCredentials credentials, QUrl endpoint, Clock clock,
                   network::RequestTimeouts timeouts)
    : region_(std::move(region)),
      credentials_(std::move(credentials)),
      endpoint_(std::move(endpoint)),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); })),
      timeouts_(timeouts),
      signer_(region_, QStringLiteral("s3")),
      network_(network::makeNetworkAccess()) {
}

QByteArray S3Client::canonicalPathOf(const QString& bucket, const QString& key) const {
    const QByteArray encodedKey = AwsSignatureV4::uriEncode(key.toUtf8(), true);
    if (endpoint_.isEmpty()) {
        return '/' + encodedKey;
    }
    QByteArray prefix = endpoint_.path(QUrl::FullyEncoded).toLatin1();
    // Trailing slashes go, since one is added below and a doubled one would name another path.
    while (prefix.endsWith('/')) {
        prefix.chop(1);
    }
    return prefix + '/' + AwsSignatureV4::uriEncode(bucket.toUtf8(), false) + '/' + encodedKey;
}

QUrl S3Client::addressOf(const QString& bucket, const QString& key) const {
    QByteArray origin;
    if (endpoint_.isEmpty()) {
        origin = "https://" + bucket.toUtf8() + ".s3." + region_.toUtf8() + ".amazonaws.com";
    } else {
        QUrl root = endpoint_;
        // The endpoint's own path is cleared here because canonicalPathOf() already puts it in
        // front.
        root.setPath(QString());
        origin = root.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    }
    // Parsed as already encoded text, so that the percent signs are not encoded a second time and
    // the path stays the one signed.
    return QUrl::fromEncoded(origin + canonicalPathOf(bucket, key), QUrl::StrictMode);
}

AwsSignatureV4::Request S3Client::signedRequestFor(const S3PutObjectRequest& request,
                                                   const QUrl& address,
                                                   const QDateTime& time) const {
    AwsSignatureV4::Request signedRequest;
    signedRequest.method = QByteArrayLiteral("PUT");
    signedRequest.canonicalUri = canonicalPathOf(request.bucket, request.key);
    signedRequest.payloadHash = AwsSignatureV4::sha256Hex(request.body);
    signedRequest.headers = {
        {QByteArrayLiteral("host"), hostOf(address)},
        {QByteArrayLiteral("x-amz-date"), AwsSignatureV4::amzDate(time)},
        {QByteArrayLiteral("x-amz-content-sha256"), signedRequest.payloadHash},
        {QByteArrayLiteral("content-disposition"), headerValue(request.contentDisposition)},
        {QByteArrayLiteral("content-type"), headerValue(request.contentType)}};
    // Signed and sent only when there is a token, unlike the two content headers, which go out
    // even when empty.
    if (!credentials_.sessionToken.isEmpty()) {
        signedRequest.headers.emplace_back(QByteArrayLiteral("x-amz-security-token"),
                                           credentials_.sessionToken.toUtf8());
    }
    return signedRequest;
}

// Why the bucket, region or key given cannot name an object of that bucket; none when they can.
std::optional<QString> S3Client::refusalOf(const S3PutObjectRequest& request) const {
    // The bucket, and without an endpoint the region too, becomes part of the address, so both are
    // checked before addressOf() puts them there. The first refusal found is the one reported.
    if (!S3AddressParts::isPlainBucket(request.bucket)) {
        return QStringLiteral("refused: the bucket name \"%1\" is not one S3 gives")
            .arg(request.bucket);
    }
    // Only an address of the store itself holds the region.
    if (endpoint_.isEmpty() && !S3AddressParts::isPlainRegion(region_)) {
        return QStringLiteral("refused: the region \"%1\" is not one S3 gives").arg(region_);
    }
    if (!S3AddressParts::isPlainPath(request.key)) {
        return QStringLiteral(
                   "refused: the object key \"%1\" has an empty, \".\" or \"..\" "
                   "segment or begins with \"/\"")
            .arg(request.key);
    }
    return std::nullopt;
}

// The request is taken by value so that it lives in the coroutine's frame while the upload waits.
// The client must outlive the task, because its credentials are read again after the wait when an
// error is reported.
QCoro::Task<std::optional<QString>> S3Client::putObject(S3PutObjectRequest request) {
    if (const std::optional<QString> refusal = refusalOf(request)) {
        throw S3Exception(*refusal);
    }
    const QUrl address = addressOf(request.bucket, request.key);
    // Read once: the x-amz-date header and the signature must carry the same time, and two
    // readings could fall on either side of a second or of midnight.
    const QDateTime time = clock_().toUTC();
    const AwsSignatureV4::Request signedRequest = signedRequestFor(request, address, time);
    QNetworkRequest http(address);
    // Sends the very list that was signed; a header changed here would no longer match the
    // signature.
    for (const auto& [name, value] : signedRequest.headers) {
        http.setRawHeader(name, value);
    }
    http.setRawHeader(QByteArrayLiteral("authorization"),
                      signer_.authorization(signedRequest, credentials_, time));
    // The signature covers the host and path, so it would not fit a redirect's target. Left to
    // manual handling, a 307 comes back as a status outside 2xx and is thrown as a refusal.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    // Later, not now: the reply may still be emitting finished when this coroutine ends.
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
        network::sendOnce(*network_, http, QByteArrayLiteral("PUT"), request.body));
    network::ReplyTimeout::arm(*reply, network::ReplyTimeout::Kind::Inactivity,
                               timeouts_.inactivity);
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool succeeded = status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
    // A 403 ends here with the store's own explanation. A connection that never got an answer has
    // no status and goes on to the transport error below.
    if (status.isValid() && !succeeded) {
        throwRefusal(status.toInt(), reply->readAll());
    }
    // A 200 whose connection broke before the answer ended is no proof that the object arrived.
    if (!succeeded || reply->error() != QNetworkReply::NoError) {
        throw S3Exception(QStringLiteral("failed: ")
                          + withoutSecrets(network::failureTextOf(*reply)));
    }
    // The body of a successful answer is read only for its size, which the check needs.
    if (isCutShort(*reply, reply->readAll().size())) {
        throw S3Exception(QStringLiteral("failed: the connection closed before the answer ended"));
    }
    // Asked for separately because rawHeader() returns an empty array for a missing header, which
    // would look like an empty tag.
    if (!reply->hasRawHeader(QByteArrayLiteral("ETag"))) {
        co_return std::nullopt;
    }
    const QString etag = QString::fromUtf8(reply->rawHeader(QByteArrayLiteral("ETag")));
    co_return etag;
}

// Always throws. A body with code and message gives "failed with HTTP status 403: AccessDenied:
// Access Denied"; one without them gives the status alone.
void S3Client::throwRefusal(int status, const QByteArray& body) const {
    const auto [code, message] = s3ErrorOf(body);
    QString text = QStringLiteral("failed with HTTP status %1").arg(status);
    if (!code.isEmpty()) {
        text += QStringLiteral(": ") + code;
    }
    if (!message.isEmpty()) {
        text += QStringLiteral(": ") + message;
    }
    throw S3Exception(withoutSecrets(text));
}

// What the store or the transport says could quote a credential back; it goes no further.
QString S3Client::withoutSecrets(QString text) const {
    for (const QString& secret :
         {credentials_.accessKeyId, credentials_.secretAccessKey, credentials_.sessionToken}) {
        // An empty search text would match between all characters, so an absent session token must
        // be skipped.
        if (!secret.isEmpty()) {
            text.replace(secret, QStringLiteral("[hidden]"));
        }
    }
    return text;
}

}  // namespace tarnwell
