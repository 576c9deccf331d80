/*
 * Sets up the tablet's account button in its active look, using the same icon and the same tap
 * action as the phone's active one but the tablet's layout.
 */
#include "tablet_active_account_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_user_profile_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

TabletActiveAccountButton::TabletActiveAccountButton(QWidget* parent)
    : TabletMenuBarButton(
        QStringLiteral("Account"),
        QStringLiteral("assets/icons/menu_bar/active_menu_bar_account_icon.svg"), true,
        [this] { MenuBarActions::select(this, AppMenuBarUserProfileState()); }, parent) {
    setObjectName(QStringLiteral("TabletActiveAccountButton"));
}

}  // namespace tarnwell
