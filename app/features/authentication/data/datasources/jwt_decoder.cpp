/*
 * Takes the claims out of a token in stages: split at the dots, decode the middle part from
 * base64url, then from UTF-8, and parse it as JSON. The first stage that fails throws
 * FormatException.
 */
#include "jwt_decoder.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

#include "core/error/format_exception.h"

namespace tarnwell {

namespace {

[[noreturn]] void refuse(const char* reason) {
    throw FormatException(QString::fromLatin1(reason));
}

QByteArray base64UrlDecoded(const QString& part) {
    // Without the abort flag, Qt would skip invalid characters and return altered bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        refuse("The token's payload is not base64url");
    }
    return *decoded;
}

QString utf8Decoded(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Bad bytes are only replaced in the text, so this check is what refuses them.
    if (decoder.hasError()) {
        refuse("The token's payload is not UTF-8");
    }
    return text;
}

}  // namespace

Json JwtDecoder::decodePayload(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    // Empty parts count: "a..c" passes here and is refused below, as its empty payload is no JSON
    // object.
    if (parts.size() != 3) {
        refuse("The token does not have three parts");
    }
    const QString text = utf8Decoded(base64UrlDecoded(parts[1]));
    Json payload = Json::parse(text.toStdString(), nullptr, false);
    if (!payload.is_object()) {
        refuse("The token's payload is not a JSON object");
    }
    return payload;
}

}  // namespace tarnwell
