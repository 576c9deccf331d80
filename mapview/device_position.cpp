/*
 * Tells which values of a fix can be used; the not-a-number defaults fail std::isfinite and so
 * count as absent.
 */
#include "mapview/device_position.h"

#include <cmath>

namespace tarnwell::mapview {

bool DevicePosition::isUsable() const {
    return std::isfinite(position.latitude) && std::isfinite(position.longitude)
           && std::abs(position.latitude) <= 90.0 && std::abs(position.longitude) <= 180.0;
}

// Zero is accepted, a negative radius is not.
bool DevicePosition::hasAccuracy() const {
    return std::isfinite(accuracy) && accuracy >= 0.0;
}

bool DevicePosition::hasHeading() const {
    return std::isfinite(heading);
}

}  // namespace tarnwell::mapview
