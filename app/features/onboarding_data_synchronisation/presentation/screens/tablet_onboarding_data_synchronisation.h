#pragma once

#include <memory>

#include "core/presentation/device/tablet_orientation_view.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

// The tablet's first-run screen: the landscape or portrait variant, both on the one state
// holder, so turning the tablet does not disturb a run.
class TabletOnboardingDataSynchronisation : public TabletOrientationView {
    Q_OBJECT
public:
    explicit TabletOnboardingDataSynchronisation(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);
};

}  // namespace tarnwell
