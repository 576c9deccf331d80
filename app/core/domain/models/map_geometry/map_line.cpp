/*
 * Builds two-point segments from GeoJSON positions and answers extent and nearness by asking the
 * segments in turn. Positions become plain points, then pairs, then a nested list whose grouping
 * depends on the type.
 */
#include "map_line.h"

#include <cmath>

#include "core/utils/json_reader.h"
#include "extent_builder.h"
#include "geo_json_positions.h"

namespace tarnwell {

namespace {

std::vector<MapPoint> plainPointsOf(const Json& positions) {
    std::vector<MapPoint> points;
    points.reserve(positions.size());
    for (const Json& position : positions) {
        points.push_back(MapPoint::fromPosition(position));
    }
    return points;
}

// Gives one segment fewer than there are points, and none for zero or one point. The bound is
// written i + 1 < size because size - 1 would wrap around on an empty list.
std::vector<MapLineSegment> segmentsJoining(const std::vector<MapPoint>& points) {
    std::vector<MapLineSegment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        segments.emplace_back(points[i], points[i + 1]);
    }
    return segments;
}

}  // namespace

MapLine::MapLine(std::vector<std::vector<MapLineSegment>> lines) : lines_(std::move(lines)) {
}

MapLine MapLine::fromGeometry(const ApiGeometry& geometry) {
    return read(geometry.type, geometry.coordinates);
}

MapLine MapLine::fromJson(const Json& json) {
    return read(ApiGeometry::typeOf(json), json::requireArray(json, "coordinates"));
}

MapLine MapLine::read(GeometryType type, const Json& coordinates) {
    const Json& members = geo_json::requireList(coordinates, "A line's coordinates");
    std::vector<std::vector<MapLineSegment>> lines;
    if (type == GeometryType::multilinestring) {
        lines.reserve(members.size());
        for (const Json& member : members) {
            // A null member still adds an empty line, so line i keeps matching member i of the
            // coordinates.
            lines.push_back(member.is_null() ? std::vector<MapLineSegment>()
                                             : segmentsJoining(plainPointsOf(
                                                 geo_json::requireList(member, "A line string"))));
        }
        return MapLine(std::move(lines));
    }
    // Three positions give two lines of one segment here, while a multi-line string with one
    // member of the same positions gives one line of two segments. Equality compares this nesting,
    // so the two are unequal.
    for (MapLineSegment& segment : segmentsJoining(plainPointsOf(members))) {
        lines.push_back({std::move(segment)});
    }
    return MapLine(std::move(lines));
}

GeometryExtent MapLine::extent() const {
    ExtentBuilder builder;
    for (const std::vector<MapLineSegment>& line : lines_) {
        for (const MapLineSegment& segment : line) {
            builder.add(segment.extent());
        }
    }
    return builder.extent();
}

bool MapLine::isIntersect(const GeometryExtent& extent) const {
    // A box from latitude -40 to -39 gives a tolerance of 1, which the segment test halves: the
    // line may pass up to 0.5 degrees from the centre. The box's longitudes affect the centre
    // alone.
    return isPointNear(MapPoint::centreOf(extent), std::fabs(extent.maxLat - extent.minLat));
}

bool MapLine::isPointNear(const MapPoint& point, double tolerance) const {
    for (const std::vector<MapLineSegment>& line : lines_) {
        for (const MapLineSegment& segment : line) {
            if (segment.isPointNear(point, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// The cast relies on MapGeometry's operator== having matched the kinds.
bool MapLine::hasSamePositions(const MapGeometry& other) const {
    return lines_ == static_cast<const MapLine&>(other).lines_;
}

}  // namespace tarnwell
