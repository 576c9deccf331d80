/*
 * Builds the Authorization header value in steps that feed each other. The request becomes a
 * canonical text, its hash goes into the string to sign together with the time and scope, and a
 * key derived from the secret signs that string. The same request and time must reach each step,
 * since the header repeats the scope and header names that the signature covers. Nothing is kept
 * between calls but the region and service.
 */
#include "aws_signature_v4.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace tarnwell {

namespace {

// Returns the raw digest, not hex, because signature() uses one result as the key of the next
// call. The buffer fits OpenSSL's largest digest; only the 32 bytes reported in length are copied.
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.constData()),
             static_cast<std::size_t>(data.size()), digest, &length)
        == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length));
}

// Lower-case names, sorted; values trimmed with inner runs of spaces folded to one.
std::vector<std::pair<QByteArray, QByteArray>> canonicalHeaders(
    const std::vector<std::pair<QByteArray, QByteArray>>& headers) {
    std::vector<std::pair<QByteArray, QByteArray>> canonical;
    canonical.reserve(headers.size());
    for (const auto& [name, value] : headers) {
        canonical.emplace_back(name.toLower(), value.simplified());
    }
    // Sorted after lower-casing, because upper-case letters come before lower-case ones in byte
    // order and would change the sequence.
    std::sort(canonical.begin(), canonical.end());
    return canonical;
}

}  // namespace

AwsSignatureV4::AwsSignatureV4(QString region, QString service)
    : region_(std::move(region)), service_(std::move(service)) {
}

QByteArray AwsSignatureV4::amzDate(const QDateTime& time) {
    // Converted to UTC first, because the "Z" is a quoted literal and would otherwise be put after
    // a local time.
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray AwsSignatureV4::sha256Hex(const QByteArray& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.constData()),
           static_cast<std::size_t>(data.size()), digest);
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH).toHex();
}

QByteArray AwsSignatureV4::uriEncode(const QByteArray& text, bool keepSlash) {
    static const char* const kHex = "0123456789ABCDEF";
    QByteArray encoded;
    encoded.reserve(text.size() * 3);
    // Works on bytes, so a UTF-8 "é" becomes "%C3%A9". "a b/c" gives "a%20b/c" with keepSlash and
    // "a%20b%2Fc" without it.
    for (const char character : text) {
        // Unsigned, since a negative char would give a negative index into kHex after the shift.
        const auto byte = static_cast<unsigned char>(character);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                                || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_'
                                || byte == '.' || byte == '~';
        if (unreserved || (keepSlash && byte == '/')) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

QByteArray AwsSignatureV4::signedHeaders(const Request& request) {
    QByteArrayList names;
    // Uses the same canonical list as canonicalRequest(), so the names stand in the order of the
    // header lines, such as "host;x-amz-date".
    for (const auto& header : canonicalHeaders(request.headers)) {
        names << header.first;
    }
    return names.join(';');
}

QByteArray AwsSignatureV4::canonicalRequest(const Request& request) {
    QByteArray text =
        request.method + '\n' + request.canonicalUri + '\n' + request.canonicalQuery + '\n';
    for (const auto& [name, value] : canonicalHeaders(request.headers)) {
        text += name + ':' + value + '\n';
    }
    // Each header line already ends in a newline, so this one leaves the blank line that the
    // format requires between the headers and their names.
    text += '\n' + signedHeaders(request) + '\n' + request.payloadHash;
    return text;
}

// The first 8 characters of the time are the date, giving for example
// "20130524/us-east-1/s3/aws4_request".
QByteArray AwsSignatureV4::scope(const QDateTime& time) const {
    return amzDate(time).left(8) + '/' + region_.toUtf8() + '/' + service_.toUtf8()
           + "/aws4_request";
}

QByteArray AwsSignatureV4::stringToSign(const Request& request, const QDateTime& time) const {
    return kAlgorithm + '\n' + amzDate(time) + '\n' + scope(time) + '\n'
           + sha256Hex(canonicalRequest(request));
}

QByteArray AwsSignatureV4::signature(const Request& request, const QString& secretAccessKey,
                                     const QDateTime& time) const {
    // The key is narrowed step by step to the date, region and service. These must be the values
    // scope() names, in that order, or the receiver derives another key and the signatures differ.
    const QByteArray date = hmacSha256("AWS4" + secretAccessKey.toUtf8(), amzDate(time).left(8));
    const QByteArray region = hmacSha256(date, region_.toUtf8());
    const QByteArray service = hmacSha256(region, service_.toUtf8());
    const QByteArray signing = hmacSha256(service, QByteArrayLiteral("aws4_request"));
    return hmacSha256(signing, stringToSign(request, time)).toHex();
}

QByteArray AwsSignatureV4::authorization(const Request& request, const AwsCredentials& credentials,
                                         const QDateTime& time) const {
    return kAlgorithm + " Credential=" + credentials.accessKeyId.toUtf8() + '/' + scope(time)
           + ", SignedHeaders=" + signedHeaders(request)
           + ", Signature=" + signature(request, credentials.secretAccessKey, time);
}

}  // namespace tarnwell
