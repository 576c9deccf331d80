/*
 * Sets up the fingerprint button with a medium-weight label and an empty action.
 */
#include "fingerprint_button.h"

#include "local_authentication_texts.h"

namespace tarnwell {

FingerprintButton::FingerprintButton(QWidget* parent)
    : FigmaRoundButtonLarge(parent, LocalAuthenticationTexts::kFingerprint, [] {},
                            {.fontWeight = QFont::Medium}) {
    setObjectName(QStringLiteral("fingerprintButton"));
    // Stretches sideways only, so spare height goes elsewhere.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace tarnwell
