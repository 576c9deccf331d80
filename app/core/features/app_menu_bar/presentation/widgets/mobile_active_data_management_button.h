#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The data management tab's button on a phone while that tab is shown; a tap selects the tab.
class MobileActiveDataManagementButton : public MobileMenuBarButton {
public:
    explicit MobileActiveDataManagementButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
