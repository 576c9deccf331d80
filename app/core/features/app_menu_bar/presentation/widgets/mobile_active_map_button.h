#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The map tab's button on a phone while that tab is shown; a tap selects the tab.
class MobileActiveMapButton : public MobileMenuBarButton {
public:
    explicit MobileActiveMapButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
