/*
 * Reads and writes one entity reference; both directions must use the same two keys, or stored
 * jobs could no longer be read.
 */
#include "adhoc_entity_type.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

AdhocEntityType AdhocEntityType::fromJson(const Json& json) {
    return {json::requireString(json, "entityType"), json::requireInteger(json, "entityId")};
}

Json AdhocEntityType::toJson() const {
    Json json = Json::object();
    json["entityType"] = entityType;
    json["entityId"] = entityId;
    return json;
}

}  // namespace tarnwell
