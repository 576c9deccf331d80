#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/json.h"
#include "map_geometry.h"

namespace tarnwell {

// A point, or every position of a point or multipoint geometry. A plain point (a tap centre, a
// job's position) has no list of points; a point read from GeoJSON lists each of its positions
// as plain points, and its own latitude and longitude are those of the first.
class MapPoint : public MapGeometry {
public:
    MapPoint(double latitude, double longitude,
             std::optional<std::vector<MapPoint>> points = std::nullopt);

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    const std::optional<std::vector<MapPoint>>& points() const { return points_; }

    // Throws JsonTypeError for a position that is not a list of at least two numbers, and for a
    // multipoint without positions.
    static MapPoint fromGeometry(const ApiGeometry& geometry);
    // The plain point of a GeoJSON position (longitude first). Throws JsonTypeError for a value
    // that is not a list of at least two numbers.
    static MapPoint fromPosition(const Json& position);
    // The plain point at the middle of the box, where the line and polygon tap tests look.
    static MapPoint centreOf(const GeometryExtent& extent);
    // A point for point, a multipoint for every other type.
    static MapPoint read(GeometryType type, const Json& coordinates);

    // A plain point gives a box of zero size; with points, the box over the listed points.
    GeometryExtent extent() const override;
    // Whether the point (or any listed point) lies in the box, edges included.
    bool isIntersect(const GeometryExtent& extent) const override;

    // "longitude" and "latitude", then "points" when the point lists any.
    Json toJson() const;
    // "Point: (lat -39.58, lon 174.0)": each number in its shortest form that reads back.
    QString toString() const;

protected:
    bool hasSamePositions(const MapGeometry& other) const override;

private:
    bool liesIn(const GeometryExtent& extent) const;

    double latitude_;
    double longitude_;
    std::optional<std::vector<MapPoint>> points_;
};

}  // namespace tarnwell
