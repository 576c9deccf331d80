#pragma once

#include "core/presentation/device/device_class_view.h"

namespace tarnwell {

// The local authentication screen: the variant for the device class.
class DeviceCreateLocalAuthentication : public DeviceClassView {
    Q_OBJECT
public:
    explicit DeviceCreateLocalAuthentication(QWidget* parent = nullptr);

protected:
    QWidget* build() override;
};

}  // namespace tarnwell
