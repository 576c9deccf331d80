#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The map tab's button on a tablet while that tab is not; a tap updates the map layers' visibility
// and, once done, selects the tab.
class TabletInactiveMapButton : public TabletMenuBarButton {
public:
    explicit TabletInactiveMapButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
