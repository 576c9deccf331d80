#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The job list tab's button on a tablet while that tab is shown; a tap selects the tab.
class TabletActiveJobListButton : public TabletMenuBarButton {
public:
    explicit TabletActiveJobListButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
