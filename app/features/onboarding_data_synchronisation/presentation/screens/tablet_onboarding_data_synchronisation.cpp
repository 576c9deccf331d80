/*
 * Hands the orientation view one factory for each variant. Both capture their own shared pointer
 * to the same cubit, so a variant built in the middle of a run picks up the state reached so far.
 */
#include "tablet_onboarding_data_synchronisation.h"

#include "tablet_landscape_sync_data_to_start_screen.h"
#include "tablet_portrait_sync_data_to_start_screen.h"

namespace tarnwell {

TabletOnboardingDataSynchronisation::TabletOnboardingDataSynchronisation(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : TabletOrientationView(
        [cubit](QWidget* at) { return new TabletLandscapeSyncDataToStartScreen(cubit, at); },
        [cubit](QWidget* at) { return new TabletPortraitSyncDataToStartScreen(cubit, at); },
        parent) {
    setObjectName(QStringLiteral("TabletOnboardingDataSynchronisation"));
}

}  // namespace tarnwell
