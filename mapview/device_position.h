#pragma once

#include <QDateTime>
#include <limits>

#include "mapview/lat_lng.h"

namespace tarnwell::mapview {

// One fix of the device: where it is, how sure the fix is and which way it faces. A value the
// device does not give is not a number.
struct DevicePosition {
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    LatLng position;
    // The radius in metres within which the device lies.
    double accuracy = kUnknown;
    // Degrees clockwise from true north.
    double heading = kUnknown;
    QDateTime timestamp;

    // Finite coordinates within ±90° of latitude and ±180° of longitude.
    bool isUsable() const;
    bool hasAccuracy() const;
    bool hasHeading() const;
};

}  // namespace tarnwell::mapview
