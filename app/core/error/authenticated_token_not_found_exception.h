#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// No access token could be obtained for a request; nothing was sent.
class AuthenticatedTokenNotFoundException : public Exception {
public:
    AuthenticatedTokenNotFoundException() = default;
    QString toString() const override {
        return QStringLiteral("AuthenticatedTokenNotFoundException");
    }
};

}  // namespace tarnwell
