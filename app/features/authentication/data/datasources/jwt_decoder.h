#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// Reads the claims of a JSON Web Token. The signature is not checked: the token comes from the
// identity platform over TLS, and the server checks it on every request.
class JwtDecoder {
public:
    // The payload of a token of exactly three dot-separated parts whose second part is
    // base64url-encoded UTF-8 JSON text of an object. Anything else throws FormatException.
    static Json decodePayload(const QString& token);
};

}  // namespace tarnwell
