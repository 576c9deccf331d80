#pragma once

#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "core/utils/json.h"
#include "map_point.h"
#include "map_position.h"

namespace tarnwell {

// One polygon: its outer ring and its holes, each a list of positions. A closing position that
// repeats the first stays in the list.
class MapPolygonRing {
public:
    using Ring = std::vector<MapPosition>;

    MapPolygonRing(Ring outer, std::vector<Ring> holes);

    // The first ring becomes the outer ring, every later one a hole. A position is taken when it
    // is a list whose first two elements are numbers (any further element, an altitude, is
    // ignored); any other list, text or object is skipped. A null hole, or one left without
    // positions, is dropped; the outer ring stays, even empty. Throws JsonTypeError when there is
    // no ring, a ring is not a list, or an outer position is a number, null or a truth value.
    static MapPolygonRing fromCoordinates(const Json& rings);

    const Ring& outer() const { return outer_; }
    const std::vector<Ring>& holes() const { return holes_; }

    // Over the outer ring alone.
    GeometryExtent extent() const;
    // Even-odd rule on a ray towards increasing longitude: inside the outer ring and in no hole.
    bool isPointInside(const MapPoint& point) const;

    bool operator==(const MapPolygonRing&) const = default;

private:
    MapPolygonRing() = default;

    std::vector<MapPosition> outer_;
    std::vector<Ring> holes_;
};

}  // namespace tarnwell
