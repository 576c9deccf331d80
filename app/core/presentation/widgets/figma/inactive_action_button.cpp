/*
 * Shows one fixed constant as the button's look and connects nothing to a press.
 */
#include "inactive_action_button.h"

namespace tarnwell {

// Keeps the constant's address, so the constant must outlive the button.
InactiveActionButton::InactiveActionButton(const ActionButtonConstant& constant, QWidget* parent)
    : IActionButton(constant.viewKey, parent), constant_(&constant) {
    showLook(new ActionButtonLook(constant.label, constant.iconKey, constant.variant));
}

}  // namespace tarnwell
