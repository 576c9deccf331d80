#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "features/authentication/presentation/bloc/authentication_state_holder.h"

namespace tarnwell {

// What the welcome variants are built from: the sign-in state holder, and the registration
// check they show in place of the greeting once the user is signed in.
struct ExternalLoginSources {
    std::shared_ptr<AuthenticationStateHolder> signIn;
    std::function<QWidget*(QWidget* parent)> registrationCheck;
};

}  // namespace tarnwell
