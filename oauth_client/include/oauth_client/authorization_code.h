#pragma once

#include <QString>

namespace tarnwell::oauth {

// What one authorization step yields: the code, and the verifier its exchange must prove.
struct AuthorizationCode {
    QString code;
    QString codeVerifier;
};

}  // namespace tarnwell::oauth
