#pragma once

#include "app_menu_bar_state.h"

namespace tarnwell {

// The data management tab is selected.
struct AppMenuBarDataManagementState : AppMenuBarState {
    AppMenuBarDataManagementState() : AppMenuBarState(AppMenuBarMenuOption::dataManagement) {}
};

}  // namespace tarnwell
