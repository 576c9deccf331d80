#pragma once

#include <QColor>
#include <vector>

#include "state_color_option.h"

namespace tarnwell {

// A colour that depends on a control's interaction states. Its own value is the default.
class StateColor {
public:
    StateColor(std::vector<StateColorOption> options, QColor defaultColor);

    QColor color() const { return defaultColor_; }
    // The colour of the first option whose states equal these exactly, else the default: an
    // option for {selected} does not serve {selected, hovered}.
    QColor resolve(const WidgetStates& states) const;

    const std::vector<StateColorOption>& options() const { return options_; }

    bool operator==(const StateColor&) const = default;

private:
    std::vector<StateColorOption> options_;
    QColor defaultColor_;
};

}  // namespace tarnwell
