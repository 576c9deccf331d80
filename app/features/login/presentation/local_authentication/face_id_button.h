#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// The choice of face recognition for future sign-ins; choosing it sets nothing up yet.
class FaceIDButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit FaceIDButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
