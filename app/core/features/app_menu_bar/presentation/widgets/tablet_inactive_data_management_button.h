#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The data management tab's button on a tablet while that tab is not; a tap selects the tab.
class TabletInactiveDataManagementButton : public TabletMenuBarButton {
public:
    explicit TabletInactiveDataManagementButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
