#pragma once

#include <vector>

#include "mapview/lat_lng.h"
#include "mapview/stroke_style.h"

namespace tarnwell::mapview {

// A line through positions, stroked in its style (widths in logical pixels).
struct Polyline {
    std::vector<LatLng> points;
    StrokeStyle style;
};

}  // namespace tarnwell::mapview
