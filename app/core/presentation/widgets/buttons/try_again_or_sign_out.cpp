/*
 * Stacks two large buttons, moves each action into its own, and puts the focus on "Try Again" when
 * shown.
 */
#include "try_again_or_sign_out.h"

#include <QVBoxLayout>

#include "figma_round_button_large.h"

namespace tarnwell {

// "Try Again" is created and laid out first; with no tab order set, Qt follows that sequence to
// "Sign out".
TryAgainOrSignOut::TryAgainOrSignOut(Actions actions, QWidget* parent)
    : QWidget(parent),
      tryAgain_(new FigmaRoundButtonLarge(this, kTryAgain, std::move(actions.tryAgain),
                                          {.fontWeight = QFont::DemiBold})),
      signOut_(new FigmaRoundButtonLarge(this, kSignOut, std::move(actions.signOut),
                                         {.fontWeight = QFont::DemiBold})) {
    setObjectName(QStringLiteral("TryAgainOrSignOut"));
    tryAgain_->setObjectName(QStringLiteral("tryAgainButton"));
    signOut_->setObjectName(QStringLiteral("signOutButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(tryAgain_);
    layout->addWidget(signOut_);
}

// Show events also arrive when a minimised window is restored, so the focus returns to "Try Again"
// then too.
void TryAgainOrSignOut::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys reach "Try Again" at once, and "Sign out" one step on.
    tryAgain_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tarnwell
