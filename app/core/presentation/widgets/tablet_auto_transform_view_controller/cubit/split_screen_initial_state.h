#pragma once

#include "split_screen_state.h"

namespace tarnwell {

// Panel one alone, before anything was shown.
struct SplitScreenInitialState : SplitScreenState {
    SplitScreenInitialState() : SplitScreenState(Kind::initial, true, false, false) {}
};

}  // namespace tarnwell
