/*
 * Sets up the phone's data button in its active look; the captured button is used only when the
 * action runs on a tap, by which time construction has long finished.
 */
#include "mobile_active_data_management_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

MobileActiveDataManagementButton::MobileActiveDataManagementButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Data"),
        QStringLiteral("assets/icons/menu_bar/active_menu_bar_data_management_icon.svg"), true,
        [this] { MenuBarActions::select(this, AppMenuBarDataManagementState()); }, parent) {
    setObjectName(QStringLiteral("MobileActiveDataManagementButton"));
}

}  // namespace tarnwell
