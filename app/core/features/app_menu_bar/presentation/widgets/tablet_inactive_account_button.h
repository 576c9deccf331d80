#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The account tab's button on a tablet while that tab is not; a tap selects the tab, then resets
// the job list's states.
class TabletInactiveAccountButton : public TabletMenuBarButton {
public:
    explicit TabletInactiveAccountButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
