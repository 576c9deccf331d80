/*
 * Only the label and the object name differ from the base button: the protected constructor takes
 * the label, and a press goes through the base's own run on the cubit passed in.
 */
#include "onboarding_data_synchronisation_try_again_button.h"

#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

OnboardingDataSynchronisationTryAgainButton::OnboardingDataSynchronisationTryAgainButton(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : OnboardingDataSynchronisationButtonActive(std::move(cubit),
                                                DataSynchronisationTexts::kTryAgain, parent) {
    setObjectName(QStringLiteral("OnboardingDataSynchronisationTryAgainButton"));
}

}  // namespace tarnwell
