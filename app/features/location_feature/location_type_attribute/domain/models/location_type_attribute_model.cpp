/*
 * Builds a location type attribute from its JSON record. Unlike the location type's reader, it has
 * no optional key, so a single absent value rejects the whole record and no half-filled model is
 * returned.
 */
#include "location_type_attribute_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

LocationTypeAttributeModel LocationTypeAttributeModel::fromJson(const Json& json) {
    LocationTypeAttributeModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.locationTypeId = json::requireInteger(json, "locationTypeId");
    model.valueTypeDefinitionId = json::requireInteger(json, "valueTypeDefinitionId");
    model.displayOrder = json::requireInteger(json, "displayOrder");
    model.type = json::requireString(json, "type");
    model.name = json::requireString(json, "name");
    return model;
}

}  // namespace tarnwell
