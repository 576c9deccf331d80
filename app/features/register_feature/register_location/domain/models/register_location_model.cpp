/*
 * Reads one register-to-location link from its JSON object.
 */
#include "register_location_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterLocationModel RegisterLocationModel::fromJson(const Json& json) {
    RegisterLocationModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // Both ends of the link are required, so a record missing either one throws and yields no
    // model.
    model.registerId = json::requireInteger(json, "registerId");
    model.locationId = json::requireInteger(json, "locationId");
    return model;
}

}  // namespace tarnwell
