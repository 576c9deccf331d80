#pragma once

namespace tarnwell {

class SplitScreenState;

// The left edge and width of one panel of the split screen.
struct PanelPlacement {
    double left = 0;
    double width = 0;

    bool operator==(const PanelPlacement&) const = default;
};

// Where the three panels of the split screen lie for a state at a view width W. Panel one takes
// 0.6 W beside panel two, else W; panel two 0.4 W; panel three 0.6 W. A hidden panel lies just
// outside the view (left of it for panel one, right of it for the others), so every change is a
// slide.
struct SplitScreenLayout {
    static constexpr double kWideShare = 0.6;
    static constexpr double kNarrowShare = 0.4;

    static SplitScreenLayout of(const SplitScreenState& state, double width);

    PanelPlacement panelOne;
    PanelPlacement panelTwo;
    PanelPlacement panelThree;

    bool operator==(const SplitScreenLayout&) const = default;
};

}  // namespace tarnwell
