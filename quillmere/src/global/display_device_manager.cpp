/*
 * Classes a view as phone or tablet from its current size and picks paddings and sizes by that
 * class. Nothing is cached: each call asks the context again, so a resized view can change class.
 * The tablet portrait checks combine getDeviceType with isPortrait, and the two pickers rest on
 * them.
 */
#include "quillmere/src/global/display_device_manager.h"

#include <algorithm>
#include <cmath>

#include "quillmere/src/registry/view_context.h"

namespace quillmere {

DisplayDeviceTypes DisplayDeviceManager::getDeviceType(const ViewContext& context) {
    const QSizeF size = context.viewSize();
    // A size that is not a number counts as not mobile.
    const bool known = !std::isnan(size.width()) && !std::isnan(size.height());
    // The shorter side decides, so turning a device keeps its class: 540 x 900 and 900 x 540 are
    // both mobile, while a shorter side of exactly 550 is a tablet.
    const bool mobile = known && std::min(size.width(), size.height()) < kMobileShortestSide;
    return mobile ? DisplayDeviceTypes::mobile : DisplayDeviceTypes::tablet;
}

bool DisplayDeviceManager::isMobile(const ViewContext& context) {
    return getDeviceType(context) == DisplayDeviceTypes::mobile;
}

bool DisplayDeviceManager::isTablet(const ViewContext& context) {
    return !isMobile(context);
}

bool DisplayDeviceManager::isTabletPortrait(const ViewContext& context) {
    return getDeviceType(context) == DisplayDeviceTypes::tablet && isPortrait(context);
}

bool DisplayDeviceManager::isTabletLandscape(const ViewContext& context) {
    return getDeviceType(context) == DisplayDeviceTypes::tablet && !isPortrait(context);
}

QMarginsF DisplayDeviceManager::getPaddingByOrientationAndDeviceType(
    const QMarginsF& usual, const QMarginsF& tabletPortrait, const ViewContext& context) {
    return isTabletPortrait(context) ? tabletPortrait : usual;
}

double DisplayDeviceManager::getSizeByOrientationAndDeviceType(const ViewContext& context,
                                                               double usual,
                                                               double tabletPortrait) {
    return isTabletPortrait(context) ? tabletPortrait : usual;
}

// The negated comparison makes a square view portrait, and also one whose size is not a number. As
// the latter counts as a tablet too, it gets the tablet portrait values.
bool DisplayDeviceManager::isPortrait(const ViewContext& context) {
    const QSizeF size = context.viewSize();
    return !(size.width() > size.height());
}

}  // namespace quillmere
