/*
 * Builds the drawn item and the details item from database rows, both through one helper that
 * checks the position and parses the shape. The two differ in which geometry text they hand to it:
 * the drawn item may use the visual centre, the details item takes the full geometry. Missing data
 * is thrown, not defaulted, so the caller decides whether to skip the row or give up.
 */
#include "health_and_safety_view_model_mapper.h"

#include "core/domain/models/api_geometry.h"
#include "core/error/state_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// Returns a reference into the caller's optional, so the location row must outlive its use.
const QString& requireGeometryText(const std::optional<QString>& text) {
    if (!text) {
        throw StateError("The location has no geometry");
    }
    return *text;
}

// The item's id and the location's position and shape.
HealthAndSafetyMapViewModel itemOnLocation(std::int64_t id, const DB_Location& location,
                                           const QString& geometryText) {
    // Latitude and longitude are needed together; one without the other is refused before the
    // shape is parsed.
    if (!location.lat || !location.long_) {
        throw StateError("The location has no position");
    }
    HealthAndSafetyMapViewModel item;
    item.id = id;
    item.latitude = *location.lat;
    item.longitude = *location.long_;
    item.geometry = HealthAndSafetyViewModelMapper::geometryOf(geometryText);
    return item;
}

}  // namespace

std::shared_ptr<const MapGeometry> HealthAndSafetyViewModelMapper::geometryOf(const QString& text) {
    return MapGeometry::fromGeometry(ApiGeometry::fromJson(json::parse(text)));
}

HealthAndSafetyMapViewModel HealthAndSafetyViewModelMapper::mapItemOf(
    const HealthAndSafetyWithLocation& row, std::optional<std::int64_t> selectedId) {
    const DB_HealthAndSafety& record = row.healthAndSafety;
    const DB_Location& location = row.location;
    // With a contact and a visual centre, the full geometry is never asked for, so a location
    // lacking it can still be drawn. With either one missing, the full geometry is required.
    const bool atVisualCentre = record.propertyContactId && location.visualCentreGeometry;
    const QString& geometry =
        atVisualCentre ? *location.visualCentreGeometry : requireGeometryText(location.geometry);
    HealthAndSafetyMapViewModel item = itemOnLocation(record.id, location, geometry);
    item.selected = selectedId == record.id;
    return item;
}

HealthAndSafetyViewModel HealthAndSafetyViewModelMapper::selectedItemOf(
    const DB_HealthAndSafety& record, const DB_RecordClassification& classification,
    const DB_Location& location) {
    HealthAndSafetyViewModel selected;
    // The cast assigns only the map item part; the three details keep their defaults until they
    // are set below.
    static_cast<HealthAndSafetyMapViewModel&>(selected) =
        itemOnLocation(record.id, location, requireGeometryText(location.geometry));
    selected.active = record.isActive;
    selected.title = classification.name.value_or(QString());
    selected.description = descriptionOf(location, classification);
    return selected;
}

QString HealthAndSafetyViewModelMapper::descriptionOf(
    const DB_Location& location, const DB_RecordClassification& classification) {
    const QString note = classification.recordNote.value_or(QString());
    if (!location.recordClassificationId) {
        return note;
    }
    if (location.notes && !location.notes->isEmpty()) {
        return *location.notes;
    }
    // A missing label and an empty one differ: for a classified location without notes, no label
    // gives empty text, label "" gives the classification's note, and label "Wet floor" gives "Wet
    // floor".
    if (!location.label) {
        return QString();
    }
    return location.label->isEmpty() ? note : *location.label;
}

}  // namespace tarnwell
