#pragma once

#include <QMargins>
#include <QSizeF>
#include <functional>

#include "core/presentation/theme/text_style.h"
#include "device_types.h"

class QWidget;

namespace tarnwell {

// Classifies the view that asks into a device class and an orientation, and picks a variant,
// a size, insets or a text style for it. The view is the application window: its logical size
// decides, computed afresh at every call, so resizing the window re-classifies every screen.
class DeviceManager {
public:
    using ViewFactory = std::function<QWidget*()>;

    static constexpr double kTabletShortestSide = 550;

    // Mobile when the shortest side is below 550; a size that is not a number is not below.
    static DeviceTypes deviceTypeOf(QSizeF logicalSize);
    // Landscape when wider than tall; a square is portrait.
    static bool isPortrait(QSizeF logicalSize);
    // The logical size of the window the view lies in.
    static QSizeF logicalSizeOf(const QWidget* context);

    static DeviceTypes getDeviceType(const QWidget* context);
    static bool isMobile(const QWidget* context);
    static bool isTablet(const QWidget* context);
    static bool isTabletPortrait(const QWidget* context);
    static bool isTabletLandscape(const QWidget* context);

    // Builds the mobile or the tablet view for the device class; only the chosen one is built.
    static QWidget* getDeviceWidget(const QWidget* context, const ViewFactory& mobile,
                                    const ViewFactory& tablet);
    static QWidget* getDeviceWidgetFor(DeviceTypes type, const ViewFactory& mobile,
                                       const ViewFactory& tablet);
    // A view that shows the loader until the event loop has turned once, then the variant for
    // its own shape, deciding again at every resize.
    static QWidget* getTabletOrientationWidget(std::function<QWidget*(QWidget* parent)> landscape,
                                               std::function<QWidget*(QWidget* parent)> portrait);

    static double getSizeByOrientationAndDeviceType(const QWidget* context, double size,
                                                    double tabletPortraitSize);
    static QMargins getPaddingByOrientationAndDeviceType(const QMargins& insets,
                                                         const QMargins& tabletPortraitInsets,
                                                         const QWidget* context);
    // A copy of the chosen style whose size is multiplied by the system text scale factor.
    static TextStyle getFontByOrientationAndDeviceType(const TextStyle& style,
                                                       const TextStyle& tabletPortraitStyle,
                                                       const QWidget* context);
};

}  // namespace tarnwell
