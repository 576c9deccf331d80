#pragma once

namespace tarnwell {

// A latitude/longitude box, in degrees; its edges belong to it. The argument of the extent
// queries and taps of the map layers.
struct GeometryExtent {
    double minLat = 0;
    double minLong = 0;
    double maxLat = 0;
    double maxLong = 0;

    bool operator==(const GeometryExtent&) const = default;
};

}  // namespace tarnwell
