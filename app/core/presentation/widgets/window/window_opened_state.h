#pragma once

#include "window_state.h"

namespace tarnwell {

// Every host that holds a page shows it.
struct WindowOpenedState : WindowState {
    WindowOpenedState() : WindowState(Kind::opened) {}
};

}  // namespace tarnwell
