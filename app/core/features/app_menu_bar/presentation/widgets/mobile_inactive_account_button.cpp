/*
 * Sets up the phone's account button in its inactive look, with the grey-blue label and inactive
 * icon.
 */
#include "mobile_inactive_account_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_user_profile_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

MobileInactiveAccountButton::MobileInactiveAccountButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Account"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_account_icon.svg"), false,
        [this] {
            // Runs before the selection, so the reset is called while the account state has not
            // yet been selected from here.
            MenuBarActions::resetJobListStates(this);
            MenuBarActions::select(this, AppMenuBarUserProfileState());
        },
        parent) {
    setObjectName(QStringLiteral("MobileInactiveAccountButton"));
}

}  // namespace tarnwell
