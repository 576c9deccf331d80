#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The account tab's button on a phone while that tab is not; a tap resets the job list's states,
// then selects the tab.
class MobileInactiveAccountButton : public MobileMenuBarButton {
public:
    explicit MobileInactiveAccountButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
