/*
 * Turns a screen size into a modal's width in whole pixels: a phone 390 wide gives 390 - 48 = 342,
 * a tablet 800 wide upright gives 400, and one 1280 wide sideways gives 512.
 */
#include "modal_dialog_width.h"

#include <QtMath>

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

namespace {

constexpr int kModalPhoneSideGap = 24;
constexpr double kModalTabletPortraitShare = 0.5;
constexpr double kModalTabletLandscapeShare = 0.4;

}  // namespace

int modalDialogWidth(QSizeF screen) {
    if (DeviceManager::deviceTypeOf(screen) == DeviceTypes::mobile) {
        return qRound(screen.width()) - 2 * kModalPhoneSideGap;
    }
    const double share =
        DeviceManager::isPortrait(screen) ? kModalTabletPortraitShare : kModalTabletLandscapeShare;
    return qRound(screen.width() * share);
}

}  // namespace tarnwell
