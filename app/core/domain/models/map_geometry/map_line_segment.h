#pragma once

#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "core/utils/json.h"
#include "map_point.h"

namespace tarnwell {

// One piece of a line between two consecutive positions, held as plain points.
class MapLineSegment {
public:
    MapLineSegment(MapPoint start, MapPoint end);

    // One plain point per position, in order (two when a line reads it). Throws JsonTypeError
    // for a position that is not a list of at least two numbers.
    static MapLineSegment fromCoordinates(const Json& positions);

    const std::vector<MapPoint>& points() const { return points_; }

    GeometryExtent extent() const;
    // Whether the point lies within half the tolerance (degrees) of the segment: a band of the
    // tolerance's width around it, whatever way the segment runs. A coordinate that is not a
    // number is never near.
    bool isPointNear(const MapPoint& point, double tolerance) const;

    bool operator==(const MapLineSegment&) const = default;

private:
    explicit MapLineSegment(std::vector<MapPoint> points);

    std::vector<MapPoint> points_;
};

}  // namespace tarnwell
