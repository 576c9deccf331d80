#pragma once

#include <variant>

#include "authentication_logout_requested.h"
#include "authentication_status_changed.h"

namespace tarnwell {

// What the sign-in state holder takes.
using AuthenticationEvent =
    std::variant<AuthenticationStatusChanged, AuthenticationLogoutRequested>;

}  // namespace tarnwell
