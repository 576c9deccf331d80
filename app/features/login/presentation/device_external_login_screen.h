#pragma once

#include "core/presentation/device/device_class_view.h"
#include "external_login_sources.h"

namespace tarnwell {

// The welcome screen at the root route: the variant for the device class, each following the
// sign-in state of the root view's sign-in state holder.
class DeviceExternalLoginScreen : public DeviceClassView {
    Q_OBJECT
public:
    // Without a sign-in state holder in the sources the error card says so.
    explicit DeviceExternalLoginScreen(ExternalLoginSources sources, QWidget* parent = nullptr);

protected:
    QWidget* build() override;

private:
    ExternalLoginSources sources_;
};

}  // namespace tarnwell
