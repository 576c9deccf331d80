/*
 * Builds a location type from JSON, one key after another. The first key that fails throws, so a
 * caller gets a complete model or none. Rows of the local table pass through this reader too.
 */
#include "location_type_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

LocationTypeModel LocationTypeModel::fromJson(const Json& json) {
    LocationTypeModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.name = json::requireString(json, "name");
    model.defaultColour = json::requireString(json, "defaultColour");
    model.defaultIcon = json::requireString(json, "defaultIcon");
    model.entityType = json::requireString(json, "entityType");
    model.geometryType = json::requireString(json, "geometryType");
    model.type = json::requireString(json, "type");
    // The one key that may be absent or null; the id then stays empty.
    model.externalRendererId = json::integerOrNull(json, "externalRendererId");
    model.supportsRequestForChange = json::requireBool(json, "supportsRequestForChange");
    return model;
}

}  // namespace tarnwell
