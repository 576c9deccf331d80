#pragma once

#include "features/authentication/domain/entities/authentication_status.h"

namespace tarnwell {

// A status for the sign-in state holder: from the welcome screen, or from the repository's
// status stream.
struct AuthenticationStatusChanged {
    AuthenticationStatus status;
};

}  // namespace tarnwell
