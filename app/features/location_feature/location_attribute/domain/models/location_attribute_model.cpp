/*
 * Reads one location attribute from JSON; every field is required, so the first bad key ends the
 * read with an exception and no half-filled model gets out.
 */
#include "location_attribute_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

LocationAttributeModel LocationAttributeModel::fromJson(const Json& json) {
    LocationAttributeModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.locationId = json::requireInteger(json, "locationId");
    model.valueTypeDefinitionId = json::requireInteger(json, "valueTypeDefinitionId");
    model.value = json::requireString(json, "value");
    return model;
}

}  // namespace tarnwell
