#pragma once

#include <QMarginsF>

#include "quillmere/src/enums/display_device_types.h"

namespace quillmere {

class ViewContext;

// The device class of a view: a phone when its shortest side is below 550 logical pixels, else
// a tablet. Landscape when the view is wider than high, else portrait.
class DisplayDeviceManager {
public:
    static constexpr double kMobileShortestSide = 550.0;

    static DisplayDeviceTypes getDeviceType(const ViewContext& context);
    static bool isMobile(const ViewContext& context);
    static bool isTablet(const ViewContext& context);
    static bool isTabletPortrait(const ViewContext& context);
    static bool isTabletLandscape(const ViewContext& context);
    // The second value on a tablet in portrait, else the first.
    static QMarginsF getPaddingByOrientationAndDeviceType(const QMarginsF& usual,
                                                          const QMarginsF& tabletPortrait,
                                                          const ViewContext& context);
    static double getSizeByOrientationAndDeviceType(const ViewContext& context, double usual,
                                                    double tabletPortrait);

private:
    static bool isPortrait(const ViewContext& context);
};

}  // namespace quillmere
