/*
 * Builds the failure state, which carries a message and an error type and never a user.
 */
#include "authentication_state.h"

namespace tarnwell {

AuthenticationState AuthenticationState::failure(QString message, oauth::ErrorType errorType) {
    return AuthenticationState{.status = AuthenticationStatus::failure,
                               .message = std::move(message),
                               .errorType = errorType,
                               .user = std::nullopt};
}

}  // namespace tarnwell
