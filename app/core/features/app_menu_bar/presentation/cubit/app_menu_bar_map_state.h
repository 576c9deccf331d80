#pragma once

#include "app_menu_bar_state.h"

namespace tarnwell {

// The map tab is selected.
struct AppMenuBarMapState : AppMenuBarState {
    AppMenuBarMapState() : AppMenuBarState(AppMenuBarMenuOption::map) {}
};

}  // namespace tarnwell
