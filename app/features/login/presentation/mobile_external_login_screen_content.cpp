/*
 * Adapts the shared sign-in block to the phone by supplying a line of text as its progress view.
 */
#include "mobile_external_login_screen_content.h"

#include <QLabel>

#include "core/presentation/theme/text_role.h"
#include "login_texts.h"

namespace tarnwell {

MobileExternalLoginScreenContent::MobileExternalLoginScreenContent(ExternalLoginSources sources,
                                                                   QWidget* parent)
    : ExternalLoginStateContent(std::move(sources), parent) {
    setObjectName(QStringLiteral("MobileExternalLoginScreenContent"));
    // Called here and not left to the base constructor, from which a virtual call would not reach
    // this class's buildProgress().
    refresh();
}

QWidget* MobileExternalLoginScreenContent::buildProgress() {
    auto* text = new QLabel(LoginTexts::kAuthenticating, this);
    text->setObjectName(QStringLiteral("authenticatingText"));
    text->setAlignment(Qt::AlignCenter);
    setTextRole(text, TextRole::bodyLarge);
    return text;
}

}  // namespace tarnwell
