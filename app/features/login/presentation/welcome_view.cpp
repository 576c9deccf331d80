/*
 * Builds a fixed column of title, subtitle and button; nothing in it changes after construction.
 * The state holder passes through to the button, which is the sole part that talks to it.
 */
#include "welcome_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "login_texts.h"
#include "sign_in_button.h"

namespace tarnwell {

WelcomeView::WelcomeView(std::shared_ptr<AuthenticationStateHolder> signIn, QWidget* parent)
    : QWidget(parent), button_(new SignInButton(std::move(signIn), this)) {
    setObjectName(QStringLiteral("welcomeView"));
    // As tall as its items: the variants place the block, it does not spread over them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* title = new QLabel(LoginTexts::kTitle, this);
    title->setObjectName(QStringLiteral("welcomeTitle"));
    applyTextStyle(title, FigmaTextTheme::DisplayS().withWeight(QFont::Bold));
    auto* subtitle = new QLabel(LoginTexts::kSubtitle, this);
    subtitle->setObjectName(QStringLiteral("welcomeSubtitle"));
    subtitle->setWordWrap(true);
    applyTextStyle(subtitle, FigmaTextTheme::TitleM());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no automatic spacing, the explicit gaps of 12 and 60 are the whole distances between
    // the items.
    layout->setSpacing(0);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    // Added without an alignment, unlike its neighbours, so the subtitle gets the full column
    // width to wrap in, while title and button stay at their own widths.
    layout->addWidget(subtitle);
    layout->addSpacing(60);
    layout->addWidget(button_, 0, Qt::AlignLeft);
}

}  // namespace tarnwell
