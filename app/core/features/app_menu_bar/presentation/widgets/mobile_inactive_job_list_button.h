#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The job list tab's button on a phone while that tab is not; a tap resets the job list's states,
// then selects the tab.
class MobileInactiveJobListButton : public MobileMenuBarButton {
public:
    explicit MobileInactiveJobListButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
