#include "onboarding_data_synchronisation_skip_button.h"

#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_look.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_navigation.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_texts.h"

namespace tarnwell {

namespace {

FigmaRoundButtonOptions onboardingSkipLook() {
    FigmaRoundButtonOptions options = DataSynchronisationButtonLook::secondary();
    options.fontWeight = QFont::DemiBold;
    return options;
}

}  // namespace

OnboardingDataSynchronisationSkipButton::OnboardingDataSynchronisationSkipButton(QWidget* parent)
    : FigmaRoundButtonLarge(parent, OnboardingTexts::kSkip, &openHomeAfterOnboarding,
                            onboardingSkipLook()) {
    setObjectName(QStringLiteral("OnboardingDataSynchronisationSkipButton"));
}

}  // namespace tarnwell
