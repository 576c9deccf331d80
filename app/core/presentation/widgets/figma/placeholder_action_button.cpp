/*
 * Picks one of two constants for the inactive base button, depending on whether the button is the
 * placed one or a copy.
 */
#include "placeholder_action_button.h"

namespace tarnwell {

PlaceholderActionButton::Constants PlaceholderActionButton::constantsOf(const QString& label,
                                                                        const QString& iconKey) {
    // The order is placed, then copied; the two differ only in the last field, the key.
    return {{label, iconKey, ActionButtonVariant::inactiveLight, std::nullopt},
            {label, iconKey, ActionButtonVariant::inactiveLight, IActionButton::kCloneWidgetKey}};
}

PlaceholderActionButton::PlaceholderActionButton(const Constants& constants, QWidget* parent)
    : PlaceholderActionButton(constants, false, parent) {
}

PlaceholderActionButton::PlaceholderActionButton(const Constants& constants, bool isCopy,
                                                 QWidget* parent)
    : InactiveActionButton(isCopy ? constants.copied : constants.placed, parent),
      constants_(&constants) {
}

IActionButton* PlaceholderActionButton::clone() const {
    // Passes on the same constants, so a copy of a copy also shows the keyed one.
    return new PlaceholderActionButton(*constants_, true, nullptr);
}

}  // namespace tarnwell
