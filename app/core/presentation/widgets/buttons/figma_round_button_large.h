#pragma once

#include "core/presentation/widgets/figma/figma_i_round_button.h"

namespace tarnwell {

// The large round call-to-action button: label size 20, padded 16 above and below and 24 at the
// sides.
class FigmaRoundButtonLarge : public FigmaIRoundButton {
    Q_OBJECT
public:
    static constexpr double kActualFontSize = 20;

    // Without a press action the button is disabled.
    FigmaRoundButtonLarge(QWidget* context, const QString& label, std::function<void()> onPressed,
                          FigmaRoundButtonOptions options = {});
};

}  // namespace tarnwell
