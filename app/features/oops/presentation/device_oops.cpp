/*
 * Picks the phone or the tablet widget through the device manager, passing one factory for each so
 * that only a called factory creates its widget, and logs the view event from the content-built
 * hook.
 */
#include "device_oops.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "mobile_oops_screen.h"
#include "tablet_oops.h"

namespace tarnwell {

DeviceOops::DeviceOops(QWidget* parent) : DeviceClassView(parent) {
    setObjectName(QStringLiteral("DeviceOops"));
}

void DeviceOops::contentBuilt() {
    logEventInBackground(kEvent);
}

QWidget* DeviceOops::build() {
    return DeviceManager::getDeviceWidget(
        this, [this] { return new MobileOopsScreen(this); },
        [this] { return new TabletOops(this); });
}

}  // namespace tarnwell
