/*
 * Scans the options in order, so the earlier of two equal sets wins. An empty set of states
 * matches only an option for {}.
 */
#include "state_color.h"

namespace tarnwell {

StateColor::StateColor(std::vector<StateColorOption> options, QColor defaultColor)
    : options_(std::move(options)), defaultColor_(defaultColor) {
}

QColor StateColor::resolve(const WidgetStates& states) const {
    for (const StateColorOption& option : options_) {
        if (option.states == states) {
            return option.color;
        }
    }
    return defaultColor_;
}

}  // namespace tarnwell
