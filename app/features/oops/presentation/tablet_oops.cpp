/*
 * Gives the orientation view one factory for each shape; each builds its screen under the parent
 * it is handed.
 */
#include "tablet_oops.h"

#include "tablet_landscape_oops_screen.h"
#include "tablet_portrait_oops_screen.h"

namespace tarnwell {

TabletOops::TabletOops(QWidget* parent)
    : TabletOrientationView([](QWidget* at) { return new TabletLandscapeOopsScreen(at); },
                            [](QWidget* at) { return new TabletPortraitOopsScreen(at); }, parent) {
    setObjectName(QStringLiteral("TabletOops"));
}

}  // namespace tarnwell
