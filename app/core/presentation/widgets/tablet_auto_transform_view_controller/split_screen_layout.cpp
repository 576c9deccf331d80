/*
 * Computes each panel's left edge and width from the state's visibility flags alone.
 */
#include "split_screen_layout.h"

#include "cubit/split_screen_state.h"

namespace tarnwell {

SplitScreenLayout SplitScreenLayout::of(const SplitScreenState& state, double width) {
    const double wide = kWideShare * width;
    const double narrow = kNarrowShare * width;
    SplitScreenLayout layout;
    // At width 1000 with panels two and three shown, panel one lies at -1000, panel two at 0 and
    // panel three at 400.
    layout.panelOne = {state.isPanelOneVisible() ? 0 : -width,
                       state.isPanelTwoVisible() ? wide : width};
    double panelTwoLeft = width;
    if (state.isPanelTwoVisible()) {
        panelTwoLeft = state.isPanelThreeVisible() ? 0 : wide;
    }
    layout.panelTwo = {panelTwoLeft, narrow};
    layout.panelThree = {state.isPanelThreeVisible() ? narrow : width, wide};
    return layout;
}

}  // namespace tarnwell
