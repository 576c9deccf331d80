#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The map tab's button on a tablet while that tab is shown; a tap selects the tab.
class TabletActiveMapButton : public TabletMenuBarButton {
public:
    explicit TabletActiveMapButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
