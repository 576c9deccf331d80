#pragma once

#include "app_menu_bar_state.h"

namespace tarnwell {

// The job list tab is selected.
struct AppMenuBarJobListSate : AppMenuBarState {
    AppMenuBarJobListSate() : AppMenuBarState(AppMenuBarMenuOption::jobList) {}
};

}  // namespace tarnwell
