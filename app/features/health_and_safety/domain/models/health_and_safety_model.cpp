/*
 * Reads one record from JSON key by key; the first bad value throws, so a half-filled model is
 * never returned.
 */
#include "health_and_safety_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

HealthAndSafetyModel HealthAndSafetyModel::fromJson(const Json& json) {
    HealthAndSafetyModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // These two stay empty when absent, not 0, so that "no location" and "no contact" remain
    // distinct from an id.
    model.locationId = json::integerOrNull(json, "locationId");
    model.propertyContactId = json::integerOrNull(json, "propertyContactId");
    model.recordClassificationId = json::requireInteger(json, "recordClassificationId");
    // None of the fields from here on is stored, yet a record lacking one is still refused whole.
    model.visualCentreGeometry = json::requireString(json, "visualCentreGeometry");
    model.geometry = json::requireString(json, "geometry");
    model.latitude = json::requireNumber(json, "latitude");
    model.longitude = json::requireNumber(json, "longitude");
    model.minLatitude = json::requireNumber(json, "minLatitude");
    model.minLongitude = json::requireNumber(json, "minLongitude");
    model.maxLatitude = json::requireNumber(json, "maxLatitude");
    model.maxLongitude = json::requireNumber(json, "maxLongitude");
    return model;
}

}  // namespace tarnwell
