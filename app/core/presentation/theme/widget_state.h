#pragma once

#include <set>

namespace tarnwell {

// The interaction states of a control that a state-dependent colour can tell apart.
enum class WidgetState {
    hovered,
    focused,
    pressed,
    dragged,
    selected,
    scrolledUnder,
    disabled,
    error
};

using WidgetStates = std::set<WidgetState>;

}  // namespace tarnwell
