/*
 * Holds a list of polygons and answers by asking them: the extent joins theirs, and a point is
 * inside when at least one polygon holds it. A single polygon is stored as a list of one, so
 * nothing after reading depends on the type.
 */
#include "map_polygon.h"

#include <algorithm>

#include "core/utils/json_reader.h"
#include "extent_builder.h"
#include "geo_json_positions.h"

namespace tarnwell {

MapPolygon::MapPolygon(std::vector<MapPolygonRing> polygons) : polygons_(std::move(polygons)) {
}

MapPolygon MapPolygon::fromGeometry(const ApiGeometry& geometry) {
    return read(geometry.type, geometry.coordinates);
}

MapPolygon MapPolygon::fromJson(const Json& json) {
    const Json& coordinates = json::requireArray(json, "coordinates");
    const auto type = json.find("type");
    // The end() test has to come first, because type must not be dereferenced when the key is
    // absent. The comparison is case-sensitive, so "multipolygon" is read as a single polygon.
    const bool multi = type != json.end() && type->is_string() && *type == "MultiPolygon";
    return read(multi ? GeometryType::multipolygon : GeometryType::polygon, coordinates);
}

MapPolygon MapPolygon::read(GeometryType type, const Json& coordinates) {
    std::vector<MapPolygonRing> polygons;
    if (type != GeometryType::multipolygon) {
        polygons.push_back(MapPolygonRing::fromCoordinates(coordinates));
        return MapPolygon(std::move(polygons));
    }
    for (const Json& member : geo_json::requireList(coordinates, "A multipolygon's coordinates")) {
        // Members A, null, B give two polygons, so an index into polygons_ need not match one into
        // the coordinates. With nothing but nulls the list is empty, the extent is the empty one
        // and no point is inside.
        if (!member.is_null()) {
            polygons.push_back(MapPolygonRing::fromCoordinates(member));
        }
    }
    return MapPolygon(std::move(polygons));
}

GeometryExtent MapPolygon::extent() const {
    ExtentBuilder builder;
    for (const MapPolygonRing& polygon : polygons_) {
        builder.add(polygon.extent());
    }
    return builder.extent();
}

bool MapPolygon::isIntersect(const GeometryExtent& extent) const {
    return isPointInside(MapPoint::centreOf(extent));
}

bool MapPolygon::isPointInside(const MapPoint& point) const {
    return std::ranges::any_of(polygons_, [&point](const MapPolygonRing& polygon) {
        return polygon.isPointInside(point);
    });
}

bool MapPolygon::hasSamePositions(const MapGeometry& other) const {
    return polygons_ == static_cast<const MapPolygon&>(other).polygons_;
}

}  // namespace tarnwell
