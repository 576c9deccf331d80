#pragma once

#include "app_menu_bar_state.h"

namespace tarnwell {

// The account tab is selected.
struct AppMenuBarUserProfileState : AppMenuBarState {
    AppMenuBarUserProfileState() : AppMenuBarState(AppMenuBarMenuOption::userAccount) {}
};

}  // namespace tarnwell
