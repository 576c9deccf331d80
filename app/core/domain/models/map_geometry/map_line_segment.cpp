/*
 * Measures how near a point is to a piece of line, treating longitude and latitude as flat x and
 * y. The nearness test walks consecutive pairs of stored points and stops at the first that is
 * close enough.
 */
#include "map_line_segment.h"

#include <algorithm>
#include <cmath>

#include "extent_builder.h"
#include "geo_json_positions.h"

namespace tarnwell {

namespace {

// The distance in degrees from the point to the piece between start and end.
double distanceToPiece(const MapPoint& point, const MapPoint& start, const MapPoint& end) {
    const double alongLong = end.longitude() - start.longitude();
    const double alongLat = end.latitude() - start.latitude();
    const double lengthSquared = alongLong * alongLong + alongLat * alongLat;
    double share = 0;
    // Equal ends give no direction to project on. The share then stays 0, which measures to start
    // and avoids a division by zero.
    if (lengthSquared > 0) {
        // With start (0, 0), end (4, 0) and point (6, 3), as longitude and latitude, the share is
        // 24 / 16 = 1.5, beyond the end.
        share = ((point.longitude() - start.longitude()) * alongLong
                 + (point.latitude() - start.latitude()) * alongLat)
                / lengthSquared;
        // Clamped to 1, that example measures to the end itself, about 3.61, and not the 3 degrees
        // to the endless line.
        share = std::clamp(share, 0.0, 1.0);
    }
    return std::hypot(point.longitude() - (start.longitude() + share * alongLong),
                      point.latitude() - (start.latitude() + share * alongLat));
}

}  // namespace

MapLineSegment::MapLineSegment(MapPoint start, MapPoint end)
    : points_{std::move(start), std::move(end)} {
}

MapLineSegment::MapLineSegment(std::vector<MapPoint> points) : points_(std::move(points)) {
}

MapLineSegment MapLineSegment::fromCoordinates(const Json& positions) {
    std::vector<MapPoint> points;
    for (const Json& position : geo_json::requireList(positions, "A segment's positions")) {
        points.push_back(MapPoint::fromPosition(position));
    }
    return MapLineSegment(std::move(points));
}

GeometryExtent MapLineSegment::extent() const {
    ExtentBuilder builder;
    for (const MapPoint& point : points_) {
        builder.add(point.latitude(), point.longitude());
    }
    return builder.extent();
}

bool MapLineSegment::isPointNear(const MapPoint& point, double tolerance) const {
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (distanceToPiece(point, points_[i], points_[i + 1]) <= tolerance / 2) {
            return true;
        }
    }
    // A lone point forms no pair for the loop, so it is passed as both ends. The size test also
    // keeps points_[0] from being read when there are no points.
    return points_.size() == 1 && distanceToPiece(point, points_[0], points_[0]) <= tolerance / 2;
}

}  // namespace tarnwell
