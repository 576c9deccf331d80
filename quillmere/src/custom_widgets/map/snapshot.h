#pragma once

#include <vector>

#include "mapview/lat_lng.h"

namespace quillmere {

// One state of the geometry editor's history: the vertex lists of the finished shapes (polygon
// rings without their closing vertex) and the vertices of the shape under construction.
struct Snapshot {
    std::vector<std::vector<tarnwell::mapview::LatLng>> shapes;
    std::vector<tarnwell::mapview::LatLng> points;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

}  // namespace quillmere
