/*
 * Builds the page shown for a failed login: a fixed title over the failure's own message, both
 * tagged with a text role instead of a font set here.
 */
#include "login_error_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/text_role.h"

namespace tarnwell {

LoginErrorScreen::LoginErrorScreen(const QString& message, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("loginErrorScreen"));
    setAutoFillBackground(true);
    auto* title = new QLabel(kTitle, this);
    setTextRole(title, TextRole::headlineMedium);
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("loginErrorMessage"));
    // Failure messages carry outside text: shown as typed, never as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    setTextRole(text, TextRole::bodyMedium);

    auto* layout = new QVBoxLayout(this);
    // Equal stretches above and below take the spare height, so title and message stay together in
    // the middle.
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace tarnwell
