/*
 * Shows the first-run synchronisation in its phone or tablet variant, both working on the one
 * state holder kept here. Control starts in a constructor, which takes or fetches that holder,
 * then passes to build for the variant and to contentBuilt for the log entry.
 */
#include "device_onboarding_data_synchronisation.h"

#include "core/presentation/device/device_manager.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/presentation/synchronisation_log.h"
#include "screens/mobile_onboarding_data_synchronisation_screen.h"
#include "screens/tablet_onboarding_data_synchronisation.h"

namespace tarnwell {

DeviceOnboardingDataSynchronisation::DeviceOnboardingDataSynchronisation(QWidget* parent)
    : DeviceOnboardingDataSynchronisation(sl().get<OnboardingDataSynchronisationCubit>(), parent) {
}

DeviceOnboardingDataSynchronisation::DeviceOnboardingDataSynchronisation(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : DeviceClassView(parent), cubit_(std::move(cubit)) {
    setObjectName(QStringLiteral("DeviceOnboardingDataSynchronisation"));
    // A child widget in Qt lets its parent show through unless it fills its own background.
    setAutoFillBackground(true);
}

QWidget* DeviceOnboardingDataSynchronisation::build() {
    const std::shared_ptr<OnboardingDataSynchronisationCubit> cubit = cubit_;
    // Either variant gets this view as its parent, so Qt deletes it with the view at the latest.
    return DeviceManager::getDeviceWidget(
        this, [this, cubit] { return new MobileOnboardingDataSynchronisationScreen(cubit, this); },
        [this, cubit] { return new TabletOnboardingDataSynchronisation(cubit, this); });
}

void DeviceOnboardingDataSynchronisation::contentBuilt() {
    logSynchronisationShown(QStringLiteral("First-run"), QStringLiteral("shown"));
}

}  // namespace tarnwell
