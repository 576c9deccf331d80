#pragma once

#include "core/domain/models/geometry_extent.h"
#include "mapview/lat_lng.h"
#include "mapview/map_camera.h"

namespace tarnwell {

// The box a tap on a map tests: everything within a reach of screen pixels on each side of the
// tapped point. On a turned map the square's corners no longer lie on lines of latitude and
// longitude, so the box spans the least and greatest latitude and longitude of all four corners;
// unturned that is the square's own box.
class MapTapExtent {
public:
    static constexpr double kReach = 30;

    static GeometryExtent around(const mapview::MapCamera& camera, mapview::LatLng tapped,
                                 double reach = kReach);
};

}  // namespace tarnwell
