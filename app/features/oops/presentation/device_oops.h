#pragma once

#include "core/presentation/device/device_class_view.h"

namespace tarnwell {

// The no-access screen, shown when the signed-in account has no ERP instance to work in. Each
// build logs "view_noPermissions" and shows the variant for the device class.
class DeviceOops : public DeviceClassView {
    Q_OBJECT
public:
    static inline const QString kEvent = QStringLiteral("view_noPermissions");

    explicit DeviceOops(QWidget* parent = nullptr);

protected:
    QWidget* build() override;
    void contentBuilt() override;
};

}  // namespace tarnwell
