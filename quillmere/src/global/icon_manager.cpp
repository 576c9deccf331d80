/*
 * Builds the engine's icons by pairing a name from IconNames with a size. Most getters go through
 * one of the private helpers at the end, which ask DisplayDeviceManager whether the view is a
 * tablet in portrait and choose between two sizes, or for checkboxes and radio buttons between two
 * drawings as well. The others take the caller's size or a fixed one and need no view context. No
 * state is kept, so an icon has to be fetched again when the view changes its class.
 */
#include "quillmere/src/global/icon_manager.h"

#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

namespace {

constexpr double kFormFieldIcon = 28;
constexpr double kFormFieldIconTabletPortrait = 36;
constexpr double kCameraControl = 20;

}  // namespace

// The first size passed on is the usual one and the second is for a tablet in portrait. kIconL
// therefore appears only there; phones and landscape tablets get kIconM.
double IconManager::getDeviceIconLOrIconM(const ViewContext& context) {
    return DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, kIconM, kIconL);
}

// Here kIconM is the tablet portrait size, whereas in getDeviceIconLOrIconM it is the usual one,
// so the two methods are not interchangeable.
double IconManager::getDeviceIconMOrIconS(const ViewContext& context) {
    return DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, kIconS, kIconM);
}

// A 600 x 900 view is a tablet in portrait and gets 36; turned to 900 x 600 it gets 28, as does a
// 400 x 800 phone.
double IconManager::getFormFieldIconSize(const ViewContext& context) {
    return DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, kFormFieldIcon,
                                                                   kFormFieldIconTabletPortrait);
}

// The name is passed on without a check against IconNames.
SvgIcon IconManager::getSpecificSizeIcon(const QString& name, double size) {
    return SvgIcon(name, size);
}

SvgIcon IconManager::getDropdownEnabledIcon(const ViewContext& context) {
    return largeOrMedium(IconNames::dropdownEnabledIcon, context);
}

// Sized by the same rule as the enabled icon, so switching the state changes the drawing but not
// the space it takes.
SvgIcon IconManager::getDropdownDisabledIcon(const ViewContext& context) {
    return largeOrMedium(IconNames::dropdownDisabledIcon, context);
}

SvgIcon IconManager::getClose(const ViewContext& context) {
    return largeOrMedium(IconNames::close, context);
}

SvgIcon IconManager::getPinMarker(const ViewContext& context) {
    return largeOrMedium(IconNames::pinMarker, context);
}

SvgIcon IconManager::getExpandMore(const ViewContext& context) {
    return largeOrMedium(IconNames::expandMore, context);
}

SvgIcon IconManager::getExpandLess(const ViewContext& context) {
    return largeOrMedium(IconNames::expandLess, context);
}

SvgIcon IconManager::getOutlineDelete(const ViewContext& context) {
    return largeOrMedium(IconNames::outlineDelete, context);
}

SvgIcon IconManager::getOutlineAdd(const ViewContext& context) {
    return largeOrMedium(IconNames::outlineAdd, context);
}

SvgIcon IconManager::getPin(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::pin, context, size);
}

// The selected and the plain icon match in size only when the caller passes the same size, or
// none, to both.
SvgIcon IconManager::getPinSelected(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::pinSelected, context, size);
}

SvgIcon IconManager::getPolyline(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::polyline, context, size);
}

SvgIcon IconManager::getPolylineSelected(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::polylineSelected, context, size);
}

SvgIcon IconManager::getPolygon(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::polygon, context, size);
}

SvgIcon IconManager::getPolygonSelected(const ViewContext& context, std::optional<double> size) {
    return givenOrLargeOrMedium(IconNames::polygonSelected, context, size);
}

// The caller's size is used on all devices; getVideoCapture and the pen sizes work the same way.
SvgIcon IconManager::getCamera(double size) {
    return SvgIcon(IconNames::camera, size);
}

SvgIcon IconManager::getVideoCapture(double size) {
    return SvgIcon(IconNames::videoCapture, size);
}

SvgIcon IconManager::getPenSize1(double size) {
    return SvgIcon(IconNames::penSize1, size);
}

SvgIcon IconManager::getPenSize2(double size) {
    return SvgIcon(IconNames::penSize2, size);
}

SvgIcon IconManager::getPenSize3(double size) {
    return SvgIcon(IconNames::penSize3, size);
}

SvgIcon IconManager::getPenSize4(double size) {
    return SvgIcon(IconNames::penSize4, size);
}

SvgIcon IconManager::getPenSize5(double size) {
    return SvgIcon(IconNames::penSize5, size);
}

// The camera controls share one fixed size, so switching the flash icon between on and off does
// not move its neighbours.
SvgIcon IconManager::getCameraFlip() {
    return SvgIcon(IconNames::cameraFlip, kCameraControl);
}

SvgIcon IconManager::getFlashOn() {
    return SvgIcon(IconNames::flashOn, kCameraControl);
}

SvgIcon IconManager::getFlashOff() {
    return SvgIcon(IconNames::flashOff, kCameraControl);
}

// The location and signature icons follow the medium or small rule, unlike the dropdown and pin
// icons above.
SvgIcon IconManager::getAddLocation(const ViewContext& context) {
    return mediumOrSmall(IconNames::addLocationIcon, context);
}

SvgIcon IconManager::getInactiveLocation(const ViewContext& context) {
    return mediumOrSmall(IconNames::inactiveAddLocationIcon, context);
}

SvgIcon IconManager::getActiveSignatureIcon(const ViewContext& context) {
    return mediumOrSmall(IconNames::activeSignature, context);
}

SvgIcon IconManager::getInactiveSignatureIcon(const ViewContext& context) {
    return mediumOrSmall(IconNames::inactiveSignature, context);
}

// The checked and unchecked getters must take the same variant for a view, or the box would change
// size when ticked; both leave that choice to largeOrSmallVariant.
SvgIcon IconManager::getCheckboxChecked(const ViewContext& context) {
    return largeOrSmallVariant(IconNames::checkboxCheckedLarge, IconNames::checkboxCheckedSmall,
                               context);
}

SvgIcon IconManager::getCheckboxUnchecked(const ViewContext& context) {
    return largeOrSmallVariant(IconNames::checkboxUncheckedLarge, IconNames::checkboxUncheckedSmall,
                               context);
}

SvgIcon IconManager::getRadioButtonChecked(const ViewContext& context) {
    return largeOrSmallVariant(IconNames::radioButtonCheckedLarge,
                               IconNames::radioButtonCheckedSmall, context);
}

SvgIcon IconManager::getRadioButtonUnchecked(const ViewContext& context) {
    return largeOrSmallVariant(IconNames::radioButtonUncheckedLarge,
                               IconNames::radioButtonUncheckedSmall, context);
}

SvgIcon IconManager::largeOrMedium(const QString& name, const ViewContext& context) {
    return SvgIcon(name, getDeviceIconLOrIconM(context));
}

SvgIcon IconManager::mediumOrSmall(const QString& name, const ViewContext& context) {
    return SvgIcon(name, getDeviceIconMOrIconS(context));
}

SvgIcon IconManager::givenOrLargeOrMedium(const QString& name, const ViewContext& context,
                                          std::optional<double> size) {
    // Only an absent size falls back to the device's; a given 0 is kept. The argument of value_or
    // is evaluated in either case, so the context is read even when a size is given.
    return SvgIcon(name, size.value_or(getDeviceIconLOrIconM(context)));
}

// Both names are plain strings, so swapping them would compile and show the wrong drawing; the
// large one comes first.
SvgIcon IconManager::largeOrSmallVariant(const QString& large, const QString& small,
                                         const ViewContext& context) {
    // Drawing and size are chosen in one branch so that they stay together: the large drawing is
    // shown at kIconM, the small one at kIconS.
    if (DisplayDeviceManager::isTabletPortrait(context)) {
        return SvgIcon(large, kIconM);
    }
    return SvgIcon(small, kIconS);
}

}  // namespace quillmere
