/*
 * Fixes the label size at 20 and passes everything else, the press action and options included, to
 * the base button.
 */
#include "figma_round_button_large.h"

namespace tarnwell {

FigmaRoundButtonLarge::FigmaRoundButtonLarge(QWidget* context, const QString& label,
                                             std::function<void()> onPressed,
                                             FigmaRoundButtonOptions options)
    : FigmaIRoundButton(context, label, std::move(onPressed), std::move(options), kActualFontSize) {
}

}  // namespace tarnwell
