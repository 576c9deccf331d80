#pragma once

#include <memory>

#include "features/authentication/presentation/bloc/authentication_state_holder.h"

#include <QWidget>

namespace tarnwell {

class SignInButton;

// The greeting of every welcome variant: the title, the subtitle and, well below them, the
// "Sign In" button, all left-aligned.
class WelcomeView : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeView(std::shared_ptr<AuthenticationStateHolder> signIn,
                         QWidget* parent = nullptr);

    SignInButton* button() const { return button_; }

private:
    SignInButton* button_;
};

}  // namespace tarnwell
