#pragma once

#include "mobile_menu_bar_button.h"

namespace tarnwell {

// The job list tab's button on a phone while that tab is shown; a tap selects the tab.
class MobileActiveJobListButton : public MobileMenuBarButton {
public:
    explicit MobileActiveJobListButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
