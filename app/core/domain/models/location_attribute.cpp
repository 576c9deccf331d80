/*
 * Converts an attribute to and from JSON under the same three keys, so a key changed in one
 * direction must be changed in the other as well.
 */
#include "location_attribute.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

LocationAttribute LocationAttribute::fromJson(const Json& json) {
    return {json::requireInteger(json, "valueTypeDefinitionID"),
            json::requireString(json, "valueTypeDefinitionName"),
            json::requireString(json, "value")};
}

Json LocationAttribute::toJson() const {
    return Json{{"valueTypeDefinitionID", valueTypeDefinitionID},
                {"valueTypeDefinitionName", valueTypeDefinitionName},
                {"value", value}};
}

}  // namespace tarnwell
