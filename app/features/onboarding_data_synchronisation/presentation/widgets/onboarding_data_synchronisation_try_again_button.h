#pragma once

#include "onboarding_data_synchronisation_button_active.h"

namespace tarnwell {

// "Try Again" on the failure page: the whole first run again on the same state holder.
class OnboardingDataSynchronisationTryAgainButton
    : public OnboardingDataSynchronisationButtonActive {
    Q_OBJECT
public:
    explicit OnboardingDataSynchronisationTryAgainButton(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);
};

}  // namespace tarnwell
