/*
 * Names the state in which panel one has the full width and no hosts are held.
 */
#pragma once

#include "split_screen_state.h"

namespace tarnwell {

// Panel one alone.
struct SplitScreenDisplayPanelOneFullScreenState : SplitScreenState {
    SplitScreenDisplayPanelOneFullScreenState()
        : SplitScreenState(Kind::panelOneFullScreen, true, false, false) {}
};

}  // namespace tarnwell
