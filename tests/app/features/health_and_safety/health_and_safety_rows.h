/*
 * Builds the rows and GeoJSON texts that health and safety tests read back from the offline
 * database. A test calls readyRecordTables first, since it empties the tables, and then adds
 * classifications, places and records. The rows hang together by id: a record names its place and
 * its classification, and a place names classification 1. The geometry helpers give a Place its
 * shape and its box.
 */
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/domain/models/geometry_extent.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "generated/offline/locations_tables.h"
#include "service_locator_functions.h"
#include "task_outcome.h"

namespace tarnwell::testing::health_and_safety_rows {

// The instance that rows get by default. Classifications are written under this one alone, while a
// Place or a record can be given another.
inline constexpr std::int64_t kRowsErpInstance = 7;

// Two squares that overlap in lat -40.95..-40.90, long 174.05..174.10, and the whole world.
inline constexpr GeometryExtent kSquare{-41.0, 174.0, -40.9, 174.1};
// The values run min lat, min long, max lat, max long. The middle of kSquare, -40.95 and 174.05,
// is this square's lower corner.
inline constexpr GeometryExtent kOverlapping{-40.95, 174.05, -40.85, 174.15};
inline constexpr GeometryExtent kWorld{-90, -180, 90, 180};

// Gives the shortest text that reads back as the same double, so 174.1 stays "174.1" without
// trailing digits.
inline QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

inline QString pointText(double lat, double lng) {
    // GeoJSON puts longitude first, so the arguments swap here: lat -41 and lng 174 become
    // [174,-41].
    return QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})")
        .arg(number(lng), number(lat));
}

inline QString boxPolygonText(const GeometryExtent& box) {
    // The ring runs anticlockwise from the south-west corner and repeats that corner at the end,
    // because a GeoJSON ring has to be closed.
    return QStringLiteral(
               R"({"type":"Polygon","coordinates":[[[%2,%1],[%4,%1],[%4,%3],[%2,%3],[%2,%1]]]})")
        .arg(number(box.minLat), number(box.minLong), number(box.maxLat), number(box.maxLong));
}

// From west to east along one latitude.
inline QString eastwardLineText(double lat, double fromLong, double toLong) {
    return QStringLiteral(R"({"type":"LineString","coordinates":[[%1,%3],[%2,%3]]})")
        .arg(number(fromLong), number(toLong), number(lat));
}

// The half size is in degrees, so the default box measures 0.002 degrees each way.
inline GeometryExtent around(double lat, double lng, double half = 0.001) {
    return {lat - half, lng - half, lat + half, lng + half};
}

// One location row: its shape, position and box, and what the description reads.
struct Place {
    std::int64_t id;
    // Stored apart from the box. Nothing derives one from the other, so the caller has to keep
    // them in step.
    std::optional<QString> geometry;
    GeometryExtent box;
    std::optional<QString> visualCentre = std::nullopt;
    bool active = true;
    std::int64_t erp = kRowsErpInstance;
};

// Empties the records, their locations and classifications, and lets the locator read the
// latter two as the details of a tapped record need them.
inline void readyRecordTables(OfflineDatabase& db) {
    finish(db.executeScript(
        QStringLiteral("DELETE FROM location_schema; DELETE FROM staging_location_schema;"
                       " DELETE FROM record_classification_schema;"
                       " DELETE FROM staging_record_classification_schema;"
                       " DELETE FROM health_and_safety_schema;")));
    injectLocationServiceLocator();
    injectRecordClassificationServiceLocator();
}

inline void addClassification(OfflineDatabase& db, std::int64_t id, std::optional<QString> name,
                              std::optional<QString> note) {
    RecordClassificationSchemaCompanion values;
    values.erpInstanceId = kRowsErpInstance;
    values.id = id;
    values.isActive = true;
    values.name = std::move(name);
    values.recordNote = std::move(note);
    finish(db.recordClassificationSchema().insert(values));
}

inline void addPlace(OfflineDatabase& db, const Place& place) {
    LocationSchemaCompanion values;
    values.erpInstanceId = place.erp;
    values.id = place.id;
    values.isActive = place.active;
    values.geometry = place.geometry;
    values.visualCentreGeometry = place.visualCentre;
    // The position is the middle of the box, whatever the geometry or visual centre says: kSquare
    // gives about -40.95, 174.05.
    values.lat = std::optional<double>((place.box.minLat + place.box.maxLat) / 2);
    values.long_ = std::optional<double>((place.box.minLong + place.box.maxLong) / 2);
    values.latMin = std::optional<double>(place.box.minLat);
    values.longMin = std::optional<double>(place.box.minLong);
    values.latMax = std::optional<double>(place.box.maxLat);
    values.longMax = std::optional<double>(place.box.maxLong);
    values.recordClassificationId = std::optional<std::int64_t>(1);
    values.label = std::optional<QString>(QStringLiteral("Place %1").arg(place.id));
    finish(db.locationSchema().insert(values));
}

// The instance is set separately from the place's, so a test that moves both to another instance
// has to pass it to both calls.
inline void addRecord(OfflineDatabase& db, std::int64_t id, std::int64_t location,
                      std::int64_t classification = 1, bool active = true,
                      std::optional<std::int64_t> propertyContact = {},
                      std::int64_t erp = kRowsErpInstance) {
    HealthAndSafetySchemaCompanion values;
    values.erpInstanceId = erp;
    values.id = id;
    values.locationId = std::optional<std::int64_t>(location);
    values.recordClassificationId = classification;
    values.propertyContactId = propertyContact;
    values.isActive = active;
    finish(db.healthAndSafetySchema().insert(values));
}

}  // namespace tarnwell::testing::health_and_safety_rows
