#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The data management tab's button on a phone while that tab is not; a tap selects the tab.
class MobileInactiveDataManagementButton : public MobileMenuBarButton {
public:
    explicit MobileInactiveDataManagementButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
