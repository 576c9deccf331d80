#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// The device identity that a registration and a control refresh send.
struct RegistrationDeviceInfo {
    QString deviceName;
    QString appVersion;
    QString osVersion;

    // From the device information and the package information of this process.
    static RegistrationDeviceInfo current();
    Json toJson() const;

    bool operator==(const RegistrationDeviceInfo&) const = default;
};

}  // namespace tarnwell
