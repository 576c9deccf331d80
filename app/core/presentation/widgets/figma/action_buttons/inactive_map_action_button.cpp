/*
 * Builds a disabled button in the light inactive colours, taking label, icon and key from a
 * constant made on first use and shared from then on.
 */
#include "inactive_map_action_button.h"

namespace tarnwell {

const ActionButtonConstant& InactiveMapActionButton::placedConstant() {
    static const ActionButtonConstant placed{kLabel, kIcon, ActionButtonVariant::inactiveLight,
                                             std::nullopt};
    return placed;
}

// Equal to the placed constant but for the key, which marks a button as a copy.
const ActionButtonConstant& InactiveMapActionButton::copyConstant() {
    static const ActionButtonConstant copied{kLabel, kIcon, ActionButtonVariant::inactiveLight,
                                             IActionButton::kCloneWidgetKey};
    return copied;
}

InactiveMapActionButton::InactiveMapActionButton() : InactiveMapActionButton(placedConstant()) {
}

InactiveMapActionButton::InactiveMapActionButton(const ActionButtonConstant& constant)
    : InactiveActionButton(constant) {
}

IActionButton* InactiveMapActionButton::clone() const {
    return new InactiveMapActionButton(copyConstant());
}

}  // namespace tarnwell
