#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// The choice of a PIN number for future sign-ins; choosing it sets nothing up yet.
class PinNumberButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit PinNumberButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
