#pragma once

#include <QByteArray>
#include <QString>

#include "core/utils/json.h"

namespace tarnwell::testing {

inline QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A token of the identity platform's shape with these claims; the signature is not checked.
inline QString jwtWith(const Json& claims) {
    const Json header{{"typ", "JWT"}, {"alg", "RS256"}};
    return base64Url(QByteArray::fromStdString(header.dump())) + QLatin1Char('.')
           + base64Url(QByteArray::fromStdString(claims.dump())) + QStringLiteral(".c2ln");
}

}  // namespace tarnwell::testing
