#pragma once

#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/enums/geometry_type.h"
#include "quillmere/src/models/lat_lng.h"

namespace quillmere {

// The map question's answer: a drawn geometry, kept in the value store as the JSON text of a
// GeoJSON Feature whose geometry type is written in lower case.
class MapItem {
public:
    using Line = std::vector<LatLng>;

    explicit MapItem(GeometryType geometryType, std::vector<LatLng> points = {},
                     std::vector<Line> lines = {}, std::vector<Line> polygons = {});

    // The geometry's type is compared in lower case; positions are [longitude, latitude]
    // numbers, whole or not; a polygon keeps its outer ring only. A missing geometry or type, a
    // type that names no kind, or a coordinate that is not a finite number within ±90° of
    // latitude and ±180° of longitude throws TypeError.
    static MapItem fromJson(const ValueMap& feature);

    GeometryType geometryType() const { return geometryType_; }
    const std::vector<LatLng>& points() const { return points_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Line>& polygons() const { return polygons_; }

    // A Feature with the geometry of the item's kind (for a single point, line or polygon the
    // first); an empty geometry for unknown and for an item with nothing of its kind drawn.
    ValueMap toJson() const;

    bool operator==(const MapItem&) const = default;

private:
    std::optional<Value> coordinates() const;

    GeometryType geometryType_;
    std::vector<LatLng> points_;
    std::vector<Line> lines_;
    std::vector<Line> polygons_;
};

}  // namespace quillmere
