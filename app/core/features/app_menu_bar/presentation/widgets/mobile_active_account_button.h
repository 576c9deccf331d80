#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The account tab's button on a phone while that tab is shown; a tap selects the tab.
class MobileActiveAccountButton : public MobileMenuBarButton {
public:
    explicit MobileActiveAccountButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
