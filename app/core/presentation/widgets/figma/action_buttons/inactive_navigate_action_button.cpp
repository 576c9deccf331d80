/*
 * Builds a disabled button in the light inactive colours, from a keyless constant when placed and
 * a keyed one when cloned.
 */
#include "inactive_navigate_action_button.h"

namespace tarnwell {

const ActionButtonConstant& InactiveNavigateActionButton::placedConstant() {
    static const ActionButtonConstant placed{kLabel, kIcon, ActionButtonVariant::inactiveLight,
                                             std::nullopt};
    return placed;
}

const ActionButtonConstant& InactiveNavigateActionButton::copyConstant() {
    static const ActionButtonConstant copied{kLabel, kIcon, ActionButtonVariant::inactiveLight,
                                             IActionButton::kCloneWidgetKey};
    return copied;
}

InactiveNavigateActionButton::InactiveNavigateActionButton()
    : InactiveNavigateActionButton(placedConstant()) {
}

InactiveNavigateActionButton::InactiveNavigateActionButton(const ActionButtonConstant& constant)
    : InactiveActionButton(constant) {
    // Keeps the gap at 4 on a tablet in portrait too, where it would be 6; clones pass through
    // this constructor and get it as well.
    look()->setFixedGap(ActionButtonLook::kGap);
}

IActionButton* InactiveNavigateActionButton::clone() const {
    return new InactiveNavigateActionButton(copyConstant());
}

}  // namespace tarnwell
