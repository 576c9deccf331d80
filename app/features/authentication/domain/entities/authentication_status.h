#pragma once

#include <QString>

namespace tarnwell {

// Where the Microsoft sign-in stands, in this declared order.
enum class AuthenticationStatus {
    initial,
    unauthenticated,
    authenticating,
    authenticated,
    failure
};

// "AuthenticationStatus." and the member's name.
QString toString(AuthenticationStatus status);

}  // namespace tarnwell
