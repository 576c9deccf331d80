/*
 * Parses a location's geometry text and reports each failure as a FormatException that names the
 * location's id.
 */
#include "features/location_feature/location/presentation/location_geometry_text.h"

#include "core/error/format_exception.h"
#include "features/location_feature/location/domain/models/map_location_model.h"

namespace tarnwell {

Json locationGeometryObject(const MapLocationModel& location) {
    if (!location.geometry) {
        throw FormatException(QStringLiteral("Location %1 has no geometry.").arg(location.id));
    }
    // The false turns the parser's own exceptions off: broken text comes back as a discarded value
    // and ends in the same FormatException as "[1]".
    Json geometry = Json::parse(location.geometry->toStdString(), nullptr, false);
    if (geometry.is_discarded() || !geometry.is_object()) {
        throw FormatException(
            QStringLiteral("The geometry of location %1 is no JSON object.").arg(location.id));
    }
    return geometry;
}

}  // namespace tarnwell
