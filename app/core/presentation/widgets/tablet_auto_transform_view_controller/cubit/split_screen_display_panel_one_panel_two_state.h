#pragma once

#include "split_screen_state.h"

namespace tarnwell {

// The job list beside the details host of panel two.
struct SplitScreenDisplayPanelOnePanelTwoState : SplitScreenState {
    explicit SplitScreenDisplayPanelOnePanelTwoState(std::shared_ptr<IDetailsWidget> panelTwo)
        : SplitScreenState(Kind::panelOnePanelTwo, true, true, false, std::move(panelTwo)) {}
};

}  // namespace tarnwell
