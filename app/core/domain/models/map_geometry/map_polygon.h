#pragma once

#include <vector>

#include "map_geometry.h"
#include "map_polygon_ring.h"

namespace tarnwell {

// A polygon or multipolygon: one MapPolygonRing per polygon.
class MapPolygon : public MapGeometry {
public:
    explicit MapPolygon(std::vector<MapPolygonRing> polygons);

    const std::vector<MapPolygonRing>& polygons() const { return polygons_; }

    // One ring set per member that is not null for multipolygon, else one of the whole
    // coordinates. Throws JsonTypeError as MapPolygonRing::fromCoordinates does.
    static MapPolygon fromGeometry(const ApiGeometry& geometry);
    // As fromGeometry, but a multipolygon only when "type" is exactly "MultiPolygon"; any other
    // "type", or none, reads the coordinates as one polygon.
    static MapPolygon fromJson(const Json& json);
    static MapPolygon read(GeometryType type, const Json& coordinates);

    GeometryExtent extent() const override;
    // Whether the box's centre lies inside; the rest of the box plays no part.
    bool isIntersect(const GeometryExtent& extent) const override;
    bool isPointInside(const MapPoint& point) const;

protected:
    bool hasSamePositions(const MapGeometry& other) const override;

private:
    std::vector<MapPolygonRing> polygons_;
};

}  // namespace tarnwell
