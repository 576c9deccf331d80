#pragma once

#include "core/presentation/device/device_class_view.h"
#include "external_login_sources.h"

namespace tarnwell {

// The welcome screen at the root route: the variant for the device class, each following the
// sign-in state of the root view's sign-in state holder.
class DeviceExternalLoginScreen : public DeviceClassView {
    Q_OBJECT
public:
    explicit DeviceExternalLoginScreen(QWidget* parent = nullptr);

protected:
    QWidget* build() override;

private:
    // Taken from the nearest provider of shared state holders.
    ExternalLoginSources sources() const;
};

}  // namespace tarnwell
