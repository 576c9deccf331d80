/*
 * A latitude and longitude pair that compares exactly, field by field, and prints itself for
 * debugging.
 */
#pragma once

#include <QDebug>

namespace tarnwell::mapview {

// A geographic position in degrees (WGS 84).
struct LatLng {
    double latitude = 0.0;
    double longitude = 0.0;

    friend bool operator==(const LatLng&, const LatLng&) = default;
};

inline QDebug operator<<(QDebug debug, const LatLng& position) {
    // Restores the caller's spacing, which nospace() changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "LatLng(" << position.latitude << ", " << position.longitude << ")";
    return debug;
}

}  // namespace tarnwell::mapview
