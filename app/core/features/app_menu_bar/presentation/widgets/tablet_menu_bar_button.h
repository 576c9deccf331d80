#pragma once

#include "menu_bar_button.h"

namespace tarnwell {

// A tab button on a tablet: 120 wide, the icon left of the label in the large label style.
class TabletMenuBarButton : public MenuBarButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 120;

    TabletMenuBarButton(const QString& label, const QString& iconKey, bool active, Action action,
                        QWidget* parent = nullptr);
};

}  // namespace tarnwell
