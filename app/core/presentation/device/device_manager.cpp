/*
 * Answers layout questions from the size of the window a widget lies in. Each query goes through
 * logicalSizeOf() into deviceTypeOf() or isPortrait(), and nothing is cached, so an answer holds
 * only until the next resize. The variant pickers build on these queries: the size, inset and font
 * pickers single out a portrait tablet, and mobiles and landscape tablets share the other value.
 */
#include "device_manager.h"

#include <QWidget>
#include <cmath>

#include "core/presentation/screens/unknown_device_screen.h"
#include "system_text_scale.h"
#include "tablet_orientation_view.h"

namespace tarnwell {

DeviceTypes DeviceManager::deviceTypeOf(QSizeF logicalSize) {
    // The fmin function ignores a NaN side when the other is a number, so the result is NaN only
    // if both are. A 1000x540 window gives 540 and is mobile; a shortest side of exactly 550 is
    // tablet.
    const double shortest = std::fmin(logicalSize.width(), logicalSize.height());
    // NaN compares false, so a size that is not a number is not below the threshold.
    return shortest < kTabletShortestSide ? DeviceTypes::mobile : DeviceTypes::tablet;
}

bool DeviceManager::isPortrait(QSizeF logicalSize) {
    // The negated comparison makes equal sides portrait, and a NaN side too.
    return !(logicalSize.width() > logicalSize.height());
}

QSizeF DeviceManager::logicalSizeOf(const QWidget* context) {
    // A widget without a parent is its own window, so a view not yet placed is judged by its own
    // size. The context must not be null.
    return QSizeF(context->window()->size());
}

DeviceTypes DeviceManager::getDeviceType(const QWidget* context) {
    return deviceTypeOf(logicalSizeOf(context));
}

bool DeviceManager::isMobile(const QWidget* context) {
    return getDeviceType(context) == DeviceTypes::mobile;
}

bool DeviceManager::isTablet(const QWidget* context) {
    return !isMobile(context);
}

bool DeviceManager::isTabletPortrait(const QWidget* context) {
    return getDeviceType(context) == DeviceTypes::tablet && isPortrait(logicalSizeOf(context));
}

bool DeviceManager::isTabletLandscape(const QWidget* context) {
    return getDeviceType(context) == DeviceTypes::tablet && !isPortrait(logicalSizeOf(context));
}

QWidget* DeviceManager::getDeviceWidget(const QWidget* context, const ViewFactory& mobile,
                                        const ViewFactory& tablet) {
    return getDeviceWidgetFor(getDeviceType(context), mobile, tablet);
}

QWidget* DeviceManager::getDeviceWidgetFor(DeviceTypes type, const ViewFactory& mobile,
                                           const ViewFactory& tablet) {
    switch (type) {
        case DeviceTypes::mobile:
            return mobile();
        case DeviceTypes::tablet:
            return tablet();
        case DeviceTypes::unknownDeviceType:
            break;
    }
    // Reached for unknownDeviceType, which getDeviceType() does not return, so only a direct
    // caller of this function can get here.
    return new UnknownDeviceScreen();
}

QWidget* DeviceManager::getTabletOrientationWidget(
    std::function<QWidget*(QWidget* parent)> landscape,
    std::function<QWidget*(QWidget* parent)> portrait) {
    // The view is created without a parent; whoever receives it has to place or own it.
    return new TabletOrientationView(std::move(landscape), std::move(portrait));
}

double DeviceManager::getSizeByOrientationAndDeviceType(const QWidget* context, double size,
                                                        double tabletPortraitSize) {
    return isTabletPortrait(context) ? tabletPortraitSize : size;
}

QMargins DeviceManager::getPaddingByOrientationAndDeviceType(const QMargins& insets,
                                                             const QMargins& tabletPortraitInsets,
                                                             const QWidget* context) {
    return isTabletPortrait(context) ? tabletPortraitInsets : insets;
}

TextStyle DeviceManager::getFontByOrientationAndDeviceType(const TextStyle& style,
                                                           const TextStyle& tabletPortraitStyle,
                                                           const QWidget* context) {
    TextStyle chosen = isTabletPortrait(context) ? tabletPortraitStyle : style;
    // Scales the local copy, so the caller's style keeps its size and repeated calls do not
    // compound: size 16 with factor 1.5 gives 24 every time.
    chosen.size *= SystemTextScale::factor();
    return chosen;
}

}  // namespace tarnwell
