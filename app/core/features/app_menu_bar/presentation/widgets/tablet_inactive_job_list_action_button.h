#pragma once

#include "tablet_menu_bar_button.h"

namespace tarnwell {

// The job list tab's button on a tablet while that tab is not; a tap resets the job list's states,
// then selects the tab.
class TabletInactiveJobListActionButton : public TabletMenuBarButton {
public:
    explicit TabletInactiveJobListActionButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
