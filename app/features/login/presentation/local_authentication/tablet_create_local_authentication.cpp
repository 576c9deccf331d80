/*
 * Hands TabletOrientationView one factory per orientation, so the base class creates the variant
 * it needs and passes in the parent; no variant is built by this constructor's own body.
 */
#include "tablet_create_local_authentication.h"

#include "tablet_landscape_create_local_authentication_screen.h"
#include "tablet_portrait_create_local_authentication_screen.h"

namespace tarnwell {

TabletCreateLocalAuthentication::TabletCreateLocalAuthentication(QWidget* parent)
    : TabletOrientationView(
        [](QWidget* at) { return new TabletLandscapeCreateLocalAuthenticationScreen(at); },
        [](QWidget* at) { return new TabletPortraitCreateLocalAuthenticationScreen(at); }, parent) {
    setObjectName(QStringLiteral("TabletCreateLocalAuthentication"));
}

}  // namespace tarnwell
