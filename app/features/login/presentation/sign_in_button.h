#pragma once

#include <memory>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"

namespace tarnwell {

// "Sign In": asks the sign-in state holder to sign in, and nothing else. Always enabled; the
// screen replaces it by the progress view as soon as the sign-in runs.
class SignInButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit SignInButton(std::shared_ptr<AuthenticationStateHolder> signIn,
                          QWidget* parent = nullptr);

private:
    void signIn();

    std::shared_ptr<AuthenticationStateHolder> signIn_;
};

}  // namespace tarnwell
