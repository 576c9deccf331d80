#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The map tab's button on a phone while that tab is not; a tap updates the map layers' visibility
// and, once done, selects the tab.
class MobileInactiveMapButton : public MobileMenuBarButton {
public:
    explicit MobileInactiveMapButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
