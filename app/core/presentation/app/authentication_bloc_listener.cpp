/*
 * Turns two sign-in statuses into route changes on a router held by reference; initial,
 * authenticating and failure match neither branch and leave the current screen in place.
 */
#include "authentication_bloc_listener.h"

#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"

namespace tarnwell {

void AuthenticationBlocListener::operator()(IAuthenticationStateSource::Status status) const {
    using Status = IAuthenticationStateSource::Status;
    if (status == Status::unauthenticated) {
        router_.goNamed(AppRoutes::kWelcomeScreen);
    } else if (status == Status::authenticated) {
        router_.goNamed(AppRoutes::kCheckRegistration);
    }
}

}  // namespace tarnwell
