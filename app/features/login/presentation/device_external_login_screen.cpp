/*
 * Chooses the welcome screen variant for the device class and hands it the sign-in sources. The
 * state holder is checked before a variant is made, as ExternalLoginStateContent connects to it on
 * construction.
 */
#include "device_external_login_screen.h"

#include "core/error/exception.h"
#include "core/presentation/device/device_manager.h"
#include "mobile_external_login_screen.h"
#include "tablet_external_login.h"

namespace tarnwell {

DeviceExternalLoginScreen::DeviceExternalLoginScreen(ExternalLoginSources sources, QWidget* parent)
    : DeviceClassView(parent), sources_(std::move(sources)) {
    setObjectName(QStringLiteral("DeviceExternalLoginScreen"));
}

QWidget* DeviceExternalLoginScreen::build() {
    const ExternalLoginSources& sources = sources_;
    if (!sources.signIn) {
        // A wiring fault: the error card says so instead of an empty page.
        throw Exception(QStringLiteral("The welcome screen has no sign-in state holder"));
    }
    // The captured reference names the member and not a local copy, so it stays valid as long as
    // this screen.
    return DeviceManager::getDeviceWidget(
        this, [this, &sources] { return new MobileExternalLoginScreen(sources, this); },
        [this, &sources] { return new TabletExternalLogin(sources, this); });
}

}  // namespace tarnwell
