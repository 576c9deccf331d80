/*
 * Sets up the phone's data button in its inactive look; it differs from the active one in icon,
 * label colour and object name, while the tap does the same and resets nothing.
 */
#include "mobile_inactive_data_management_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

MobileInactiveDataManagementButton::MobileInactiveDataManagementButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Data"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_data_management_icon.svg"), false,
        [this] { MenuBarActions::select(this, AppMenuBarDataManagementState()); }, parent) {
    setObjectName(QStringLiteral("MobileInactiveDataManagementButton"));
}

}  // namespace tarnwell
