/*
 * Fixes the arrangement, width and text style for phone buttons, so that a concrete button
 * supplies just label, icon, active flag and action.
 */
#include "mobile_menu_bar_button.h"

#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

MobileMenuBarButton::MobileMenuBarButton(const QString& label, const QString& iconKey, bool active,
                                         Action action, QWidget* parent)
    : MenuBarButton(label, iconKey, active, std::move(action), Arrangement::iconAboveLabel, kWidth,
                    FigmaTextTheme::LabelS(), parent) {
}

}  // namespace tarnwell
