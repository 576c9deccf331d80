#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The account tab's button on a tablet while that tab is shown; a tap selects the tab.
class TabletActiveAccountButton : public TabletMenuBarButton {
public:
    explicit TabletActiveAccountButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
