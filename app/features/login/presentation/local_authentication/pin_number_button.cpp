/*
 * Offers the PIN choice as a full-width button with an empty callback.
 */
#include "pin_number_button.h"

#include "local_authentication_texts.h"

namespace tarnwell {

PinNumberButton::PinNumberButton(QWidget* parent)
    : FigmaRoundButtonLarge(parent, LocalAuthenticationTexts::kPinNumber, [] {},
                            {.fontWeight = QFont::Medium}) {
    setObjectName(QStringLiteral("pinNumberButton"));
    // Takes the width the layout offers but keeps the hinted height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace tarnwell
