#pragma once

#include "core/presentation/state/bloc.h"
#include "features/authentication/presentation/bloc/authentication_event.h"
#include "features/authentication/presentation/bloc/authentication_state.h"

namespace tarnwell {

// The sign-in state holder as the screens of the sign-in road see it: its state, and the events
// they send. ExternalAuthenticationBloc stands behind it.
using AuthenticationStateHolder = Bloc<AuthenticationEvent, AuthenticationState>;

}  // namespace tarnwell
