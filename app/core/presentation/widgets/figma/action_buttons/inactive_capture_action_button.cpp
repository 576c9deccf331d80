/*
 * Builds a disabled button in the dark inactive colours from one of two shared constants that
 * differ only in their key: the public constructor takes the keyless one, clone() the keyed one.
 */
#include "inactive_capture_action_button.h"

namespace tarnwell {

const ActionButtonConstant& InactiveCaptureActionButton::placedConstant() {
    static const ActionButtonConstant placed{kLabel, kIcon, ActionButtonVariant::inactiveDark,
                                             std::nullopt};
    return placed;
}

const ActionButtonConstant& InactiveCaptureActionButton::copyConstant() {
    static const ActionButtonConstant copied{kLabel, kIcon, ActionButtonVariant::inactiveDark,
                                             IActionButton::kCloneWidgetKey};
    return copied;
}

InactiveCaptureActionButton::InactiveCaptureActionButton()
    : InactiveCaptureActionButton(placedConstant()) {
}

InactiveCaptureActionButton::InactiveCaptureActionButton(const ActionButtonConstant& constant)
    : InactiveActionButton(constant) {
}

// A copy of a copy carries the same clone key again.
IActionButton* InactiveCaptureActionButton::clone() const {
    return new InactiveCaptureActionButton(copyConstant());
}

}  // namespace tarnwell
