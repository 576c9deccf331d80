#pragma once

#include <QColor>

#include "widget_state.h"

namespace tarnwell {

// One entry of a StateColor: the colour for exactly this set of states.
struct StateColorOption {
    WidgetStates states;
    QColor color;

    bool operator==(const StateColorOption&) const = default;
};

}  // namespace tarnwell
