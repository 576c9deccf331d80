#pragma once

#include "window_state.h"

namespace tarnwell {

// Every host hides.
struct WindowCloseAllState : WindowState {
    WindowCloseAllState() : WindowState(Kind::closeAll) {}
};

}  // namespace tarnwell
