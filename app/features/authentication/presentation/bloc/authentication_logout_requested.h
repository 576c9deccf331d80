#pragma once

namespace tarnwell {

// The user asks to sign out.
struct AuthenticationLogoutRequested {};

}  // namespace tarnwell
