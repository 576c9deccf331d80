/*
 * Turns one server record into a model, reading the keys in a fixed order; the first one that
 * fails its check ends the read with an exception, so a partly filled model does not reach the
 * caller.
 */
#include "api_property_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

ApiPropertyModel ApiPropertyModel::fromJson(const Json& json) {
    ApiPropertyModel model;
    model.id = json::requireInteger(json, "id");
    model.locationId = json::requireInteger(json, "locationId");
    json::requireString(json, "status");
    model.isActive = json::requireBool(json, "isActive");
    model.legalDescription = json::stringOrNull(json, "legalDescription");
    model.streetAddress = json::stringOrNull(json, "streetAddress");
    json::stringOrNull(json, "boundary");
    model.owner = json::stringOrNull(json, "owner");
    model.area = json::requireNumber(json, "area");
    return model;
}

}  // namespace tarnwell
