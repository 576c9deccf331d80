#pragma once

#include <QString>

#include "core/platform/i_platform.h"

namespace tarnwell {

// The device identity that registration sends: read once at start-up, plain values afterwards.
class DeviceInfo {
public:
    static inline const QString brand = QStringLiteral("Windows");
    static inline QString model;
    static inline QString osVersion;

    // Throws when the device record cannot be read.
    static void init(const IPlatform& platform);
    // Brand, a blank and model, as registration names the device.
    static QString deviceName() { return brand + QLatin1Char(' ') + model; }
};

}  // namespace tarnwell
