/*
 * Converts the associated data of an adhoc job to JSON and back under the same three keys, leaving
 * each entity type to its own conversion.
 */
#include "adhoc_associated_data.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

AdhocAssociatedData AdhocAssociatedData::fromJson(const Json& json) {
    AdhocAssociatedData data;
    data.formkey = json::requireString(json, "formkey");
    data.formId = json::requireInteger(json, "formId");
    for (const Json& element : json::requireArray(json, "entityTypes")) {
        // Checked before the element's own reader runs, so the error names the list.
        if (!element.is_object()) {
            throw JsonTypeError("An element of \"entityTypes\" is not an object");
        }
        data.entityTypes.push_back(AdhocEntityType::fromJson(element));
    }
    return data;
}

Json AdhocAssociatedData::toJson() const {
    // Begins as an array, because a default Json is null; no entity types are thus written as [].
    Json types = Json::array();
    for (const AdhocEntityType& type : entityTypes) {
        types.push_back(type.toJson());
    }
    Json json = Json::object();
    json["formkey"] = formkey;
    json["formId"] = formId;
    json["entityTypes"] = std::move(types);
    return json;
}

}  // namespace tarnwell
