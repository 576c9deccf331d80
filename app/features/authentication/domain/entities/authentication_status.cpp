/*
 * Turns a sign-in status into its text form, one case for each declared member.
 */
#include "authentication_status.h"

namespace tarnwell {

QString toString(AuthenticationStatus status) {
    switch (status) {
        case AuthenticationStatus::initial:
            return QStringLiteral("AuthenticationStatus.initial");
        case AuthenticationStatus::unauthenticated:
            return QStringLiteral("AuthenticationStatus.unauthenticated");
        case AuthenticationStatus::authenticating:
            return QStringLiteral("AuthenticationStatus.authenticating");
        case AuthenticationStatus::authenticated:
            return QStringLiteral("AuthenticationStatus.authenticated");
        case AuthenticationStatus::failure:
            return QStringLiteral("AuthenticationStatus.failure");
    }
    // Reached only by a value outside the declared members, such as a cast from 7, which then
    // reads as initial.
    return QStringLiteral("AuthenticationStatus.initial");
}

}  // namespace tarnwell
