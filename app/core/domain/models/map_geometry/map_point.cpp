/*
 * Holds a position with an optional list of points, and answers box tests from that list when
 * there is one, from its own coordinates otherwise. The readers turn GeoJSON's longitude-first
 * pairs into latitude-first arguments, and the points they list have no list of their own.
 */
#include "map_point.h"

#include <algorithm>
#include <stdexcept>

#include "core/error/json_type_error.h"
#include "extent_builder.h"
#include "geo_json_positions.h"
#include "quillmere/src/core/decimal_text.h"

namespace tarnwell {

MapPoint::MapPoint(double latitude, double longitude, std::optional<std::vector<MapPoint>> points)
    : latitude_(latitude), longitude_(longitude), points_(std::move(points)) {
}

MapPoint MapPoint::fromGeometry(const ApiGeometry& geometry) {
    return read(geometry.type, geometry.coordinates);
}

MapPoint MapPoint::read(GeometryType type, const Json& coordinates) {
    if (type == GeometryType::point) {
        // The single position is listed as well, so a point read here is unequal to a plain point
        // at the same place: one has a list of one, the other none.
        MapPoint only = fromPosition(coordinates);
        return MapPoint(only.latitude(), only.longitude(), std::vector<MapPoint>{only});
    }
    const Json& positions = geo_json::requireList(coordinates, "A multipoint's coordinates");
    // The call to front() below needs at least one position.
    if (positions.empty()) {
        throw JsonTypeError("A multipoint has no positions");
    }
    std::vector<MapPoint> points;
    points.reserve(positions.size());
    for (const Json& position : positions) {
        points.push_back(fromPosition(position));
    }
    // Taken before the call, since the order in which arguments are evaluated is unspecified and
    // points could already be moved from when front() is read.
    const MapPoint first = points.front();
    return MapPoint(first.latitude(), first.longitude(), std::move(points));
}

MapPoint MapPoint::fromPosition(const Json& position) {
    // The position [174.0, -39.58] gives latitude -39.58 and longitude 174.0. The latitude's index
    // 1 is also what makes a one-element list throw.
    return MapPoint(geo_json::requireNumberAt(position, 1), geo_json::requireNumberAt(position, 0));
}

MapPoint MapPoint::centreOf(const GeometryExtent& extent) {
    return MapPoint((extent.minLat + extent.maxLat) / 2, (extent.minLong + extent.maxLong) / 2);
}

GeometryExtent MapPoint::extent() const {
    if (!points_) {
        return {latitude_, longitude_, latitude_, longitude_};
    }
    // The readers list at least one point, but the public constructor accepts an empty list.
    if (points_->empty()) {
        throw std::logic_error("A point with an empty list of points has no extent");
    }
    ExtentBuilder builder;
    for (const MapPoint& point : *points_) {
        builder.add(point.latitude(), point.longitude());
    }
    return builder.extent();
}

bool MapPoint::isIntersect(const GeometryExtent& extent) const {
    if (!points_) {
        return liesIn(extent);
    }
    // An empty list gives false here, whereas extent throws for it.
    return std::ranges::any_of(*points_,
                               [&extent](const MapPoint& point) { return point.liesIn(extent); });
}

// A NaN coordinate or bound makes its comparison false, so the point then counts as outside.
bool MapPoint::liesIn(const GeometryExtent& extent) const {
    return extent.minLat <= latitude_ && latitude_ <= extent.maxLat && extent.minLong <= longitude_
           && longitude_ <= extent.maxLong;
}

Json MapPoint::toJson() const {
    Json json{{"longitude", longitude_}, {"latitude", latitude_}};
    if (points_) {
        Json points = Json::array();
        // Listed points write themselves through this same method; one without a list gets no
        // "points" key, which ends the recursion.
        for (const MapPoint& point : *points_) {
            points.push_back(point.toJson());
        }
        json["points"] = std::move(points);
    }
    return json;
}

QString MapPoint::toString() const {
    return QStringLiteral("Point: (lat ") + quillmere::decimalText(latitude_)
           + QStringLiteral(", lon ") + quillmere::decimalText(longitude_) + QLatin1Char(')');
}

// Comparing the lists goes back through MapGeometry's operator== for the listed points. An absent
// list differs from an empty one.
bool MapPoint::hasSamePositions(const MapGeometry& other) const {
    const auto& point = static_cast<const MapPoint&>(other);
    return latitude_ == point.latitude_ && longitude_ == point.longitude_
           && points_ == point.points_;
}

}  // namespace tarnwell
