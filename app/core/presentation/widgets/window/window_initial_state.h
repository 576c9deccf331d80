#pragma once

#include "window_state.h"

namespace tarnwell {

// No window is shown yet.
struct WindowInitialState : WindowState {
    WindowInitialState() : WindowState(Kind::initial) {}
};

}  // namespace tarnwell
