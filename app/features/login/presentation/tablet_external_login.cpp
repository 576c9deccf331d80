/*
 * Gives the orientation view a factory for each welcome variant.
 */
#include "tablet_external_login.h"

#include "tablet_landscape_external_login_screen.h"
#include "tablet_portrait_external_login_screen.h"

namespace tarnwell {

// Each factory captures its own copy of the sources, so building one variant does not use up what
// the other needs.
TabletExternalLogin::TabletExternalLogin(ExternalLoginSources sources, QWidget* parent)
    : TabletOrientationView(
        [sources](QWidget* at) { return new TabletLandscapeExternalLoginScreen(sources, at); },
        [sources](QWidget* at) { return new TabletPortraitExternalLoginScreen(sources, at); },
        parent) {
    setObjectName(QStringLiteral("TabletExternalLogin"));
}

}  // namespace tarnwell
