/*
 * Maps a registration outcome to one step on the router: failed opens the error dialog on it,
 * registered moves to the next check, and other falls through both branches.
 */
#include "registration_bloc_listener.h"

#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/screens/prompt_dialog.h"

namespace tarnwell {

void RegistrationBlocListener::operator()(const IRegistrationStateSource::Outcome& outcome) const {
    using Kind = IRegistrationStateSource::Kind;
    if (outcome.kind == Kind::failed) {
        PromptDialog::errorDialog(&router_, outcome.message);
    } else if (outcome.kind == Kind::registered) {
        router_.goNamed(AppRoutes::kCheckAppInitialDataSync);
    }
}

}  // namespace tarnwell
