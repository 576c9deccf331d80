/*
 * Leaves the first run by asking the application's router, if there is one, for the home route by
 * name.
 */
#include "onboarding_navigation.h"

#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"

namespace tarnwell {

void openHomeAfterOnboarding() {
    if (AppRouter* router = AppRouter::appRouter()) {
        router->goNamed(AppRoutes::kHomeNavigation);
    }
}

}  // namespace tarnwell
