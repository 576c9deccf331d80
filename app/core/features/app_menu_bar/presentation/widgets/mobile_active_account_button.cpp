/*
 * Sets up the phone's account button in its active look, with the purple label and active icon;
 * the tap passes the button itself as the context for selecting the user profile state.
 */
#include "mobile_active_account_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_user_profile_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

MobileActiveAccountButton::MobileActiveAccountButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Account"),
        QStringLiteral("assets/icons/menu_bar/active_menu_bar_account_icon.svg"), true,
        [this] { MenuBarActions::select(this, AppMenuBarUserProfileState()); }, parent) {
    setObjectName(QStringLiteral("MobileActiveAccountButton"));
}

}  // namespace tarnwell
