#pragma once

#include "mapview/lat_lng_bounds.h"

namespace tarnwell {

// A latitude/longitude box, in degrees; its edges belong to it. The argument of the extent
// queries and taps of the map layers and the frame of every camera fit. It is taken as given:
// nothing reorders the edges, and a box across the 180° meridian cannot be written.
// Note: no equality; nothing compares two extents.
struct GeometryExtent {
    double minLat = 0;
    double minLong = 0;
    double maxLat = 0;
    double maxLong = 0;

    // The map view's box from (minLat, minLong) to (maxLat, maxLong).
    mapview::LatLngBounds toBounds() const;
};

}  // namespace tarnwell
