/*
 * Forwards the theme lookup to the parent-chain search of the inherited theme object.
 */
#include "pull_down_button_theme.h"

#include "pull_down_button_inherited_theme.h"

namespace tarnwell {

const PullDownButtonTheme* PullDownButtonTheme::maybeOf(const QWidget* view) {
    return PullDownButtonInheritedTheme::maybeOf(view);
}

}  // namespace tarnwell
