/*
 * Turns a press into an authenticating event on the shared state holder.
 */
#include "sign_in_button.h"

#include "login_texts.h"

namespace tarnwell {

// The base is constructed before signIn_ is set, so it must store the callback without running it.
SignInButton::SignInButton(std::shared_ptr<AuthenticationStateHolder> signIn, QWidget* parent)
    : FigmaRoundButtonLarge(parent, LoginTexts::kSignIn, [this] { this->signIn(); },
                            {.fontWeight = QFont::DemiBold}),
      signIn_(std::move(signIn)) {
    setObjectName(QStringLiteral("signInButton"));
}

void SignInButton::signIn() {
    signIn_->add(AuthenticationStatusChanged{AuthenticationStatus::authenticating});
}

}  // namespace tarnwell
