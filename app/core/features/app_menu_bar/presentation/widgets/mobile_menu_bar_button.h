#pragma once

#include "menu_bar_button.h"

namespace tarnwell {

// A tab button on a phone: 64 wide, the icon above the label in the small label style.
class MobileMenuBarButton : public MenuBarButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 64;

    MobileMenuBarButton(const QString& label, const QString& iconKey, bool active, Action action,
                        QWidget* parent = nullptr);
};

}  // namespace tarnwell
