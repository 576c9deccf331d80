/*
 * Maps a sign-in state to the view a welcome variant shows, keeping no state of its own.
 */
#include "external_login_view.h"

namespace tarnwell {

ExternalLoginView externalLoginViewFor(const AuthenticationState& state) {
    switch (state.status) {
        case AuthenticationStatus::failure:
            if (state.errorType != oauth::ErrorType::accessDeniedOrAuthenticationCanceled) {
                return ExternalLoginView::loginError;
            }
            return ExternalLoginView::welcome;
        case AuthenticationStatus::authenticating:
            return ExternalLoginView::progress;
        case AuthenticationStatus::authenticated:
            return ExternalLoginView::registrationCheck;
        // Listed by name without a default label, so a compiler can warn when a status is added
        // but not handled here.
        case AuthenticationStatus::initial:
        case AuthenticationStatus::unauthenticated:
            break;
    }
    return ExternalLoginView::welcome;
}

}  // namespace tarnwell
