#pragma once

namespace tarnwell {

// Replaces the first-run screen by the home screen; nothing without the application's router.
void openHomeAfterOnboarding();

}  // namespace tarnwell
