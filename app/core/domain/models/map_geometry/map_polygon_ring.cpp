/*
 * Reads a polygon's rings and tests points against them by counting edge crossings. Reading is
 * stricter for the first ring than for later ones. The inside test turns the point into a ring
 * position, rules out the holes and then asks the outer ring.
 */
#include "map_polygon_ring.h"

#include <string>

#include "core/error/json_type_error.h"
#include "extent_builder.h"
#include "geo_json_positions.h"

namespace tarnwell {

namespace {

MapPolygonRing::Ring readRing(const Json& positions, bool outer) {
    MapPolygonRing::Ring ring;
    for (const Json& position : geo_json::requireList(positions, "A ring")) {
        // In an outer ring 5 or null throws, while "x" or ["a", 1] gets past this check and is
        // skipped below. In a hole all four are skipped.
        if (outer && !position.is_array() && !position.is_string() && !position.is_object()) {
            throw JsonTypeError(std::string("An outer ring position has no length: ")
                                + position.type_name());
        }
        if (const std::optional<MapPosition> taken = geo_json::ringPosition(position)) {
            ring.push_back(*taken);
        }
    }
    return ring;
}

// Whether the edge from a to b crosses the ray from the point towards increasing longitude.
// An edge counts when exactly one of its ends lies strictly north of the point, so a vertex at
// the point's latitude is counted once, by one of its two edges.
bool rayCrosses(const MapPosition& point, const MapPosition& a, const MapPosition& b) {
    if ((a.latitude > point.latitude) == (b.latitude > point.latitude)) {
        return false;
    }
    // With both ends west of the point, the edge cannot meet a ray that runs east.
    if (a.longitude < point.longitude && b.longitude < point.longitude) {
        return false;
    }
    double crossing = a.longitude;
    // A north-south edge has no finite slope and crosses at its own longitude. For other edges the
    // latitudes are known to differ by now. From longitude 0, latitude 0 to longitude 4, latitude
    // 2, a point at latitude 1 gives slope 0.5, intercept 0 and crossing 2.
    if (a.longitude != b.longitude) {
        const double slope = (a.latitude - b.latitude) / (a.longitude - b.longitude);
        const double intercept = a.latitude - a.longitude * slope;
        crossing = (point.latitude - intercept) / slope;
    }
    // Strict, so an edge exactly through the point is not counted: halfway up a square from 0 to
    // 4, a point on the western side is inside and one on the eastern side outside.
    return crossing > point.longitude;
}

bool holds(const MapPolygonRing::Ring& ring, const MapPosition& point) {
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The modulo joins the last position to the first, so an unclosed ring is closed here. If
        // the ring already repeats its first position, that extra edge has equal ends and never
        // crosses.
        if (rayCrosses(point, ring[i], ring[(i + 1) % ring.size()])) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

MapPolygonRing::MapPolygonRing(Ring outer, std::vector<Ring> holes)
    : outer_(std::move(outer)), holes_(std::move(holes)) {
}

MapPolygonRing MapPolygonRing::fromCoordinates(const Json& rings) {
    const Json& list = geo_json::requireList(rings, "A polygon's coordinates");
    if (list.empty()) {
        throw JsonTypeError("A polygon has no ring");
    }
    MapPolygonRing polygon;
    polygon.outer_ = readRing(list.front(), true);
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Tested before readRing, which throws for null, as it does when the first ring is null.
        if (list[i].is_null()) {
            continue;
        }
        Ring hole = readRing(list[i], false);
        if (!hole.empty()) {
            polygon.holes_.push_back(std::move(hole));
        }
    }
    return polygon;
}

GeometryExtent MapPolygonRing::extent() const {
    ExtentBuilder builder;
    for (const MapPosition& position : outer_) {
        builder.add(position.latitude, position.longitude);
    }
    return builder.extent();
}

bool MapPolygonRing::isPointInside(const MapPoint& point) const {
    const MapPosition position{point.longitude(), point.latitude()};
    for (const Ring& hole : holes_) {
        if (holds(hole, position)) {
            return false;
        }
    }
    return holds(outer_, position);
}

}  // namespace tarnwell
