/*
 * Turns a geometry type and its coordinates into one of three shapes, each serving a single and a
 * multi type. Both factories end in the same switch, which passes the type on so that the shape's
 * own reader can tell the two apart.
 */
#include "map_geometry.h"

#include <typeinfo>

#include "core/error/exception.h"
#include "core/utils/json_reader.h"
#include "map_line.h"
#include "map_point.h"
#include "map_polygon.h"

namespace tarnwell {

namespace {

std::shared_ptr<const MapGeometry> read(GeometryType type, const Json& coordinates) {
    switch (type) {
        case GeometryType::point:
        case GeometryType::multipoint:
            return std::make_shared<const MapPoint>(MapPoint::read(type, coordinates));
        case GeometryType::linestring:
        case GeometryType::multilinestring:
            return std::make_shared<const MapLine>(MapLine::read(type, coordinates));
        case GeometryType::polygon:
        case GeometryType::multipolygon:
            return std::make_shared<const MapPolygon>(MapPolygon::read(type, coordinates));
        // Leaves the switch for the throw below, which also catches an enum value outside the
        // listed cases.
        case GeometryType::unknown:
            break;
    }
    throw Exception(QStringLiteral("Unsupported geometry type"));
}

}  // namespace

std::shared_ptr<const MapGeometry> MapGeometry::fromGeometry(const ApiGeometry& geometry) {
    return read(geometry.type, geometry.coordinates);
}

std::shared_ptr<const MapGeometry> MapGeometry::fromJson(const Json& json) {
    const GeometryType type = ApiGeometry::typeOf(json);
    // Calls read with a null value just to reach its throw, so the "coordinates" key is not needed
    // to report an unknown type.
    if (type == GeometryType::unknown) {
        return read(type, Json());
    }
    return read(type, json::requireArray(json, "coordinates"));
}

// The typeid test must come first, because hasSamePositions casts other to its own class without a
// check.
bool MapGeometry::operator==(const MapGeometry& other) const {
    return typeid(*this) == typeid(other) && hasSamePositions(other);
}

}  // namespace tarnwell
