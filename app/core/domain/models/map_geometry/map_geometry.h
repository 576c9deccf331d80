#pragma once

#include <memory>

#include "core/domain/models/api_geometry.h"
#include "core/domain/models/geometry_extent.h"

namespace tarnwell {

// A GeoJSON geometry as the map draws and tests it: a MapPoint, a MapLine or a MapPolygon, built
// once and never changed. All tests work in degrees, without projection.
class MapGeometry {
public:
    virtual ~MapGeometry() = default;

    // The smallest box holding the shape; the empty extent (+infinity minimums, -infinity
    // maximums) for a shape without positions.
    virtual GeometryExtent extent() const = 0;
    // The tap test: whether the shape meets the box, by the rule of its kind.
    virtual bool isIntersect(const GeometryExtent& extent) const = 0;

    // The shape of the geometry's type. Throws Exception "Unsupported geometry type" for the
    // type unknown, and JsonTypeError for coordinates of the wrong shape; builds nothing then.
    static std::shared_ptr<const MapGeometry> fromGeometry(const ApiGeometry& geometry);
    // As fromGeometry, for a decoded GeoJSON geometry object; its "type" in any case. A type that
    // is none of the six fails before the coordinates are looked at.
    static std::shared_ptr<const MapGeometry> fromJson(const Json& json);

    // The same kind with the same positions in the same order, compared exactly.
    bool operator==(const MapGeometry& other) const;

protected:
    MapGeometry() = default;
    MapGeometry(const MapGeometry&) = default;
    MapGeometry& operator=(const MapGeometry&) = default;

    // Only ever given a geometry of this one's own kind.
    virtual bool hasSamePositions(const MapGeometry& other) const = 0;
};

}  // namespace tarnwell
