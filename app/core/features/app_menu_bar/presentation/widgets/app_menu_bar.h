#pragma once

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_menu_option.h"
#include "core/presentation/device/device_class_view.h"

namespace tarnwell {

// The bar at the bottom of each home tab: the four tab buttons, Jobs, Map, Data and Account,
// with equal gaps, the one of its own tab active. Tablet buttons on a tablet, mobile ones
// otherwise; the side margins are a share of the view's width: 8 % on a phone, 12 % on a
// tablet in landscape, 10 % on a tablet in portrait. The bar stands on the theme's surface
// colour, so that its labels keep their contrast over the map's basemap as over the other tabs.
class AppMenuBar : public DeviceClassView {
    Q_OBJECT
public:
    explicit AppMenuBar(AppMenuBarMenuOption option, QWidget* parent = nullptr);

    AppMenuBarMenuOption option() const { return option_; }
    // The share of the view's width kept free on each side.
    static double sideMarginShare(const QWidget* context);

protected:
    QWidget* build() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    AppMenuBarMenuOption option_;
};

}  // namespace tarnwell
