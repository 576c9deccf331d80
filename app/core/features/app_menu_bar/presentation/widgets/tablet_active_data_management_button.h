#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The data management tab's button on a tablet while that tab is shown; a tap selects the tab.
class TabletActiveDataManagementButton : public TabletMenuBarButton {
public:
    explicit TabletActiveDataManagementButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
