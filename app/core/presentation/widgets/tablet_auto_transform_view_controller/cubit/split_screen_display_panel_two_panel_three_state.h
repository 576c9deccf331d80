#pragma once

#include "split_screen_state.h"

namespace tarnwell {

// The details host of panel two beside the host of panel three; the job list is hidden.
struct SplitScreenDisplayPanelTwoPanelThreeState : SplitScreenState {
    SplitScreenDisplayPanelTwoPanelThreeState(std::shared_ptr<IDetailsWidget> panelThree,
                                              std::shared_ptr<IDetailsWidget> panelTwo)
        : SplitScreenState(Kind::panelTwoPanelThree, false, true, true, std::move(panelTwo),
                           std::move(panelThree)) {}
};

}  // namespace tarnwell
