/*
 * Hands the minimum and maximum corners to the map view, latitude before longitude.
 */
#include "geometry_extent.h"

namespace tarnwell {

mapview::LatLngBounds GeometryExtent::toBounds() const {
    return mapview::LatLngBounds::fromPoints({{minLat, minLong}, {maxLat, maxLong}});
}

}  // namespace tarnwell
