/*
 * Builds the heading, the prompt and the three sign-in choices in one column. The widgets are
 * children of this one, so Qt deletes them with it.
 */
#include "create_local_authentication_content.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/theme/text_role.h"
#include "face_id_button.h"
#include "fingerprint_button.h"
#include "local_authentication_texts.h"
#include "pin_number_button.h"

namespace tarnwell {

CreateLocalAuthenticationContent::CreateLocalAuthenticationContent(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("createLocalAuthenticationContent"));
    auto* title = new QLabel(LocalAuthenticationTexts::kTitle, this);
    applyTextStyle(title, FigmaTextTheme::DisplayS().withWeight(QFont::Bold));
    auto* prompt = new QLabel(LocalAuthenticationTexts::kPrompt, this);
    // Without wrapping, the prompt's full text width would set the minimum width of the column.
    prompt->setWordWrap(true);
    setTextRole(prompt, TextRole::headlineMedium);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addWidget(prompt);
    // Comes on top of the layout's spacing, so the first button sits 16 + 16 = 32 pixels below the
    // prompt.
    layout->addSpacing(16);
    layout->addWidget(new FingerprintButton(this));
    layout->addWidget(new FaceIDButton(this));
    layout->addWidget(new PinNumberButton(this));
    // Takes up the spare height, which keeps the content at the top.
    layout->addStretch();
}

}  // namespace tarnwell
