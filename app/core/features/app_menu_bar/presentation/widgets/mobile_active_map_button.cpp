/*
 * Sets up the phone's map button in its active look; its tap selects the map state directly,
 * without the layer update that the inactive one starts.
 */
#include "mobile_active_map_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_map_state.h"
#include "menu_bar_actions.h"

namespace tarnwell {

MobileActiveMapButton::MobileActiveMapButton(QWidget* parent)
    : MobileMenuBarButton(
        QStringLiteral("Map"), QStringLiteral("assets/icons/menu_bar/active_menu_bar_map_icon.svg"),
        true, [this] { MenuBarActions::select(this, AppMenuBarMapState()); }, parent) {
    setObjectName(QStringLiteral("MobileActiveMapButton"));
}

}  // namespace tarnwell
