#pragma once

#include <vector>

#include "map_polygon_ring.h"
#include "mapview/lat_lng.h"

namespace tarnwell {

// A ring's positions as the map view's points, in order.
class MapRingPoints {
public:
    static std::vector<mapview::LatLng> of(const MapPolygonRing::Ring& ring) {
        std::vector<mapview::LatLng> points;
        points.reserve(ring.size());
        for (const MapPosition& position : ring) {
            points.push_back({position.latitude, position.longitude});
        }
        return points;
    }
};

}  // namespace tarnwell
