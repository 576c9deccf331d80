/*
 * Sets up the tablet's data button in its inactive look; the tap creates a fresh data management
 * state and selects it at once, with no reset or layer update beforehand.
 */
#include "tablet_inactive_data_management_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

TabletInactiveDataManagementButton::TabletInactiveDataManagementButton(QWidget* parent)
    : TabletMenuBarButton(
        QStringLiteral("Data"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_data_management_icon.svg"), false,
        [this] { MenuBarActions::select(this, AppMenuBarDataManagementState()); }, parent) {
    setObjectName(QStringLiteral("TabletInactiveDataManagementButton"));
}

}  // namespace tarnwell
