#pragma once

#include <QString>
#include <optional>

#include "core/features/user/domain/entities/user.h"
#include "features/authentication/domain/entities/authentication_status.h"
#include "oauth_client/error_type.h"

namespace tarnwell {

// The sign-in state: the status, with the signed-in user or what went wrong.
struct AuthenticationState {
    AuthenticationStatus status = AuthenticationStatus::initial;
    QString message;
    std::optional<oauth::ErrorType> errorType;
    std::optional<User> user;

    static AuthenticationState failure(QString message, oauth::ErrorType errorType);

    // By status alone: a new failure never replaces the failure already shown.
    bool operator==(const AuthenticationState& other) const { return status == other.status; }
};

}  // namespace tarnwell
