#include "device_external_login_screen.h"

#include "core/error/exception.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "features/authentication/features/check_registration/presentation/check_registration.h"
#include "mobile_external_login_screen.h"
#include "tablet_external_login.h"

namespace tarnwell {

DeviceExternalLoginScreen::DeviceExternalLoginScreen(QWidget* parent) : DeviceClassView(parent) {
    setObjectName(QStringLiteral("DeviceExternalLoginScreen"));
}

QWidget* DeviceExternalLoginScreen::build() {
    ExternalLoginSources sources = this->sources();
    if (!sources.signIn) {
        // A wiring fault: the error card says so instead of an empty page.
        throw Exception(QStringLiteral("The welcome screen has no sign-in state holder"));
    }
    return DeviceManager::getDeviceWidget(
        this, [this, &sources] { return new MobileExternalLoginScreen(sources, this); },
        [this, &sources] { return new TabletExternalLogin(sources, this); });
}

ExternalLoginSources DeviceExternalLoginScreen::sources() const {
    TopLevelBlocs* blocs = TopLevelBlocs::of(this);
    if (blocs == nullptr || !blocs->has<AuthenticationStateHolder>()) {
        return {};
    }
    std::shared_ptr<AuthenticationStateHolder> signIn = blocs->get<AuthenticationStateHolder>();
    std::shared_ptr<CheckRegistrationCubit> check;
    if (blocs->has<CheckRegistrationCubit>()) {
        check = blocs->get<CheckRegistrationCubit>();
    }
    auto registrationCheck = [check, signIn](QWidget* parent) -> QWidget* {
        if (!check) {
            return new QWidget(parent);
        }
        return new CheckRegistration(check, signIn, parent);
    };
    return ExternalLoginSources{signIn, registrationCheck};
}

}  // namespace tarnwell
