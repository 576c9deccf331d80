/*
 * Translates geometry types to names and back, with the switch as the one table of names. The
 * lookup by name walks kGeometryTypes, so a new type needs a case here and an entry in that array,
 * or its name reads back as unknown.
 */
#include "geometry_type.h"

namespace tarnwell {

QString geometryTypeName(GeometryType type) {
    switch (type) {
        case GeometryType::point:
            return QStringLiteral("point");
        case GeometryType::polygon:
            return QStringLiteral("polygon");
        case GeometryType::multipoint:
            return QStringLiteral("multipoint");
        case GeometryType::multilinestring:
            return QStringLiteral("multilinestring");
        case GeometryType::multipolygon:
            return QStringLiteral("multipolygon");
        case GeometryType::linestring:
            return QStringLiteral("linestring");
        case GeometryType::unknown:
            break;
    }
    return QStringLiteral("unknown");
}

GeometryType geometryTypeFromName(const QString& name) {
    // "MultiPolygon" is lowered to "multipolygon" and matches; a name without an enumerator, such
    // as "GeometryCollection", ends as unknown.
    const QString lowered = name.toLower();
    for (GeometryType type : kGeometryTypes) {
        if (geometryTypeName(type) == lowered) {
            return type;
        }
    }
    return GeometryType::unknown;
}

}  // namespace tarnwell
