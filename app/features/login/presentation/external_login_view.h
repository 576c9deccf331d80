#pragma once

#include "features/authentication/presentation/bloc/authentication_state.h"

namespace tarnwell {

// What a welcome variant shows for a sign-in state.
enum class ExternalLoginView { loginError, progress, registrationCheck, welcome };

// A failure the user caused (window closed, consent declined) leads back to the welcome view;
// any other failure shows the login error.
ExternalLoginView externalLoginViewFor(const AuthenticationState& state);

}  // namespace tarnwell
