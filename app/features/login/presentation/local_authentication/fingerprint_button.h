#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// The choice of fingerprint for future sign-ins; choosing it sets nothing up yet.
class FingerprintButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit FingerprintButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
