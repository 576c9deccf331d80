#pragma once

#include "app_menu_bar_menu_option.h"

namespace tarnwell {

// The selected home tab; two states are equal when they select the same tab.
class AppMenuBarState {
public:
    explicit AppMenuBarState(AppMenuBarMenuOption option) : option_(option) {}

    AppMenuBarMenuOption option() const { return option_; }
    bool operator==(const AppMenuBarState& other) const { return option_ == other.option_; }

private:
    AppMenuBarMenuOption option_;
};

}  // namespace tarnwell
