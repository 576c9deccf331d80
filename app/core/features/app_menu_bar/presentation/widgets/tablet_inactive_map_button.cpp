/*
 * Sets up the tablet's map button in its inactive look; the tap hands over to
 * showMapAfterLayerUpdate, so the tab is not selected directly here.
 */
#include "tablet_inactive_map_button.h"

#include "menu_bar_actions.h"

namespace tarnwell {

TabletInactiveMapButton::TabletInactiveMapButton(QWidget* parent)
    : TabletMenuBarButton(
        QStringLiteral("Map"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_map_icon.svg"), false,
        [this] { MenuBarActions::showMapAfterLayerUpdate(this); }, parent) {
    setObjectName(QStringLiteral("TabletInactiveMapButton"));
}

}  // namespace tarnwell
