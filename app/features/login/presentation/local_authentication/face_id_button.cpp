/*
 * Sets up the face recognition button with a medium-weight label and an empty action.
 */
#include "face_id_button.h"

#include "local_authentication_texts.h"

namespace tarnwell {

FaceIDButton::FaceIDButton(QWidget* parent)
    : FigmaRoundButtonLarge(parent, LocalAuthenticationTexts::kFaceId, [] {},
                            {.fontWeight = QFont::Medium}) {
    setObjectName(QStringLiteral("faceIdButton"));
    // Fills the width on offer but keeps its height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

}  // namespace tarnwell
