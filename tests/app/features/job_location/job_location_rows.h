/*
 * Sets up what tests of job location maps read: data services in the service locator and rows in
 * the offline database. The services are built on the real data access classes, so a map under
 * test runs its own queries against the inserted rows. The type and its points must be stored
 * under the same ERP instance, and the points refer to type 1, so that type has to be inserted
 * with id 1. The page reads are registered separately, as only tests that open a location's page
 * need them.
 */
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_access.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_access.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_access.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "mapview/lat_lng.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// The real reads of location types, renderers and stored locations that a job location map
// makes, in the locator.
inline void registerJobLocationReads() {
    // Registered under the interface, which is the type a caller has to ask the locator for; the
    // concrete class is a separate registration made with the page reads.
    sl().registerSingleton<ILocationTypeBusinessDataService>(
        std::make_shared<LocationTypeBusinessDataService>(
            std::make_shared<LocationTypeBusinessDataAccess>(), nullptr));
    sl().registerSingleton<LocationExternalRendererBusinessDataService>(
        std::make_shared<LocationExternalRendererBusinessDataService>(
            std::make_shared<LocationExternalRendererBusinessDataAccess>(), nullptr));
    sl().registerSingleton<LocationBusinessDataService>(
        std::make_shared<LocationBusinessDataService>(
            std::make_shared<LocationBusinessDataAccess>(), nullptr));
}

// What opening a location's page from a job location map reads besides: whether a type takes
// requests for change, and a stored location's attributes.
inline void registerJobLocationPageReads() {
    // The same class as in the map's reads but under its concrete type, so the two registrations
    // stand side by side and neither replaces the other.
    sl().registerSingleton<LocationTypeBusinessDataService>(
        std::make_shared<LocationTypeBusinessDataService>(
            std::make_shared<LocationTypeBusinessDataAccess>(), nullptr));
    sl().registerSingleton<LocationAttributeBusinessDataService>(
        std::make_shared<LocationAttributeBusinessDataService>(
            std::make_shared<LocationAttributeBusinessDataAccess>(), nullptr));
}

// A red house point type of the ERP instance.
inline void addJobLocationPointType(OfflineDatabase& database, std::int64_t erpInstance,
                                    std::int64_t id) {
    // Only the instance and the id are bound; the name, colour, icon and geometry type are fixed,
    // so several types added this way differ by id alone.
    finish(database.execute(
        QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, is_active, "
                       "name, default_colour, default_icon, entity_type, geometry_type, type) "
                       "VALUES (?, ?, 1, 'Hydrant', '#D32F2F', 'solidHouse', 'Location', "
                       "'Point (Single)', 'Asset')"),
        {SqlValue(erpInstance), SqlValue(id)}));
}

// GeoJSON puts the longitude first, the reverse of LatLng. Latitude -41.28752 and longitude
// 174.77853 become [174.778530,-41.287520], in fixed notation with six decimals so that no
// exponent appears.
inline QString jobLocationPointText(mapview::LatLng at) {
    return QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})")
        .arg(at.longitude, 0, 'f', 6)
        .arg(at.latitude, 0, 'f', 6);
}

// A stored point of type 1 whose box is the point itself, unless it has none.
inline void addJobLocationPoint(OfflineDatabase& database, std::int64_t erpInstance,
                                std::int64_t id, mapview::LatLng at, bool withBox = true) {
    // A default SqlValue stores null. Without a box the point still has its geometry and its lat
    // and long, so it can be drawn, but the fit and the tap search pass over it.
    const SqlValue lat = withBox ? SqlValue(at.latitude) : SqlValue();
    const SqlValue lng = withBox ? SqlValue(at.longitude) : SqlValue();
    // The nine values follow the placeholders in order: instance, id, geometry, lat, long, then
    // the smallest and largest corner. One pair fills both corners, which makes the box a single
    // point.
    finish(database.execute(
        QStringLiteral(
            "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, "
            "long, location_type_id, icon, colour, lat_min, long_min, lat_max, long_max) "
            "VALUES (?, ?, 1, ?, ?, ?, 1, 'solidHouse', '#D32F2F', ?, ?, ?, ?)"),
        {SqlValue(erpInstance), SqlValue(id), SqlValue(jobLocationPointText(at)),
         SqlValue(at.latitude), SqlValue(at.longitude), lat, lng, lat, lng}));
}

}  // namespace tarnwell::testing
