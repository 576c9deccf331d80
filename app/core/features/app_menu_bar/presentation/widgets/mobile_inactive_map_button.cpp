/*
 * Sets up the phone's map button in its inactive look; the tap names no state here, since
 * showMapAfterLayerUpdate does the selecting itself.
 */
#include "mobile_inactive_map_button.h"

#include "menu_bar_actions.h"

namespace tarnwell {

MobileInactiveMapButton::MobileInactiveMapButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Map"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_map_icon.svg"), false,
        [this] { MenuBarActions::showMapAfterLayerUpdate(this); }, parent) {
    setObjectName(QStringLiteral("MobileInactiveMapButton"));
}

}  // namespace tarnwell
