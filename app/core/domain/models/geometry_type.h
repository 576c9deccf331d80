#pragma once

#include <QString>
#include <array>

namespace tarnwell {

enum class GeometryType {
    point,
    polygon,
    multipoint,
    multilinestring,
    multipolygon,
    linestring,
    unknown
};

inline constexpr std::array<GeometryType, 7> kGeometryTypes = {
    GeometryType::point,           GeometryType::polygon,      GeometryType::multipoint,
    GeometryType::multilinestring, GeometryType::multipolygon, GeometryType::linestring,
    GeometryType::unknown};

// The value's name, all lower case.
QString geometryTypeName(GeometryType type);
// The type whose name equals the text ignoring case; unknown when none does.
GeometryType geometryTypeFromName(const QString& name);

}  // namespace tarnwell
