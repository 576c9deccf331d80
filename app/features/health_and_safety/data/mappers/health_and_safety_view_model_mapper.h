#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/domain/models/map_geometry/map_geometry.h"
#include "features/health_and_safety/data/models/health_and_safety_with_location.h"
#include "features/health_and_safety/domain/models/health_and_safety_map_view_model.h"
#include "features/health_and_safety/domain/models/health_and_safety_view_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// Turns stored health-and-safety records and their locations into what the map draws and what
// the details panel shows. Every shape and position comes from the location.
class HealthAndSafetyViewModelMapper {
public:
    // The shape of a GeoJSON geometry object held as text. Text that is not JSON throws
    // FormatException, coordinates of the wrong shape JsonTypeError, a kind the map cannot draw
    // Exception "Unsupported geometry type".
    static std::shared_ptr<const MapGeometry> geometryOf(const QString& text);

    // The item of one extent-query row, selected when it is the selected record. A record with
    // a property contact is drawn at its location's visual centre, or with the location's
    // geometry when the location has none. Throws as geometryOf, and StateError for a location
    // without a position or without the geometry it needs.
    static HealthAndSafetyMapViewModel mapItemOf(const HealthAndSafetyWithLocation& row,
                                                 std::optional<std::int64_t> selectedId);

    // The selected item of a record, drawn with its location's full geometry whatever the
    // property contact, not selected. Throws as mapItemOf.
    static HealthAndSafetyViewModel selectedItemOf(const DB_HealthAndSafety& record,
                                                   const DB_RecordClassification& classification,
                                                   const DB_Location& location);

    // The classification's note for a location without a classification; else the location's
    // notes when it has any; else its label, or the note again when the label is empty; no
    // label gives the empty text, and so does a missing note.
    static QString descriptionOf(const DB_Location& location,
                                 const DB_RecordClassification& classification);
};

}  // namespace tarnwell
