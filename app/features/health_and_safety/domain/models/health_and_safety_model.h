#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the health-and-safety dataset as the server sends it. Only the id, the flag,
// the location, the property contact and the classification are stored; the map takes every
// geometry and coordinate from the record's location instead of the ones sent here.
struct HealthAndSafetyModel : BusinessDataModel {
    bool isActive = false;
    std::optional<std::int64_t> locationId;
    std::optional<std::int64_t> propertyContactId;
    std::int64_t recordClassificationId = 0;
    QString visualCentreGeometry;
    QString geometry;
    double latitude = 0;
    double longitude = 0;
    double minLatitude = 0;
    double minLongitude = 0;
    double maxLatitude = 0;
    double maxLongitude = 0;

    // Every key but "locationId" and "propertyContactId" is required: a key missing or null, or
    // any value of another JSON kind, throws JsonTypeError naming the key. Integers drop their
    // fraction; keys it does not know are ignored.
    static HealthAndSafetyModel fromJson(const Json& json);
};

}  // namespace tarnwell
