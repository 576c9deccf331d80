#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Skip" on the failure page, in the secondary look: straight to the home screen, nothing more
// downloaded or deleted.
class OnboardingDataSynchronisationSkipButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit OnboardingDataSynchronisationSkipButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
