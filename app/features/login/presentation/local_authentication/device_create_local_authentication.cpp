/*
 * Picks the mobile or the tablet variant of the local authentication screen by device class.
 */
#include "device_create_local_authentication.h"

#include "core/presentation/device/device_manager.h"
#include "mobile_create_local_authentication_screen.h"
#include "tablet_create_local_authentication.h"

namespace tarnwell {

DeviceCreateLocalAuthentication::DeviceCreateLocalAuthentication(QWidget* parent)
    : DeviceClassView(parent) {
    setObjectName(QStringLiteral("DeviceCreateLocalAuthentication"));
}

QWidget* DeviceCreateLocalAuthentication::build() {
    // Both lambdas pass this screen as the parent, so Qt's object tree owns the variant that is
    // made.
    return DeviceManager::getDeviceWidget(
        this, [this] { return new MobileCreateLocalAuthenticationScreen(this); },
        [this] { return new TabletCreateLocalAuthentication(this); });
}

}  // namespace tarnwell
