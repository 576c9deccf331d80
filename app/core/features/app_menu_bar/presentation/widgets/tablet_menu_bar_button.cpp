/*
 * Fixes the arrangement, width and text style for tablet buttons, leaving label, icon, active flag
 * and action to the concrete button.
 */
#include "tablet_menu_bar_button.h"

#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

TabletMenuBarButton::TabletMenuBarButton(const QString& label, const QString& iconKey, bool active,
                                         Action action, QWidget* parent)
    : MenuBarButton(label, iconKey, active, std::move(action), Arrangement::iconBeforeLabel, kWidth,
                    FigmaTextTheme::LabelL(), parent) {
}

}  // namespace tarnwell
