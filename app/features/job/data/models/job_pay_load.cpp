/*
 * Converts a job's payload between JSON and its struct. Reading puts the top-level
 * "additionalParts" into the answers object under the additional-parts key, and writing looks it
 * up there to fill the top-level member again. The entry also stays inside the written "formData",
 * so the parts appear in both places of the output.
 */
#include "job_pay_load.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

Json dateTimeJson(const std::optional<DateTime>& value) {
    return value ? Json(value->toUtc().toIso8601String()) : Json(nullptr);
}

// Absent and null both give nullptr. The pointer leads into the given object, so it is good only
// while that object lives unchanged.
const Json* objectOrNull(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    if (!found->is_object()) {
        throw JsonTypeError(std::string("JSON member \"") + key + "\" is not an object");
    }
    return &*found;
}

// Looks at the elements before copying the array out, so one bad part rejects the whole payload.
// Without parts the result is a JSON null, not an empty array.
Json additionalPartsOf(const Json& payload) {
    const Json* parts = json::arrayOrNull(payload, "additionalParts");
    if (parts == nullptr) {
        return nullptr;
    }
    for (const Json& part : *parts) {
        if (!part.is_object()) {
            throw JsonTypeError("An element of \"additionalParts\" is not an object");
        }
    }
    return *parts;
}

}  // namespace

JobPayLoad JobPayLoad::fromJson(const Json& json) {
    JobPayLoad payload;
    payload.scheduledStart = json::isoDateTimeOrNull(json, "scheduledStart");
    payload.scheduledEnd = json::isoDateTimeOrNull(json, "scheduledEnd");
    payload.startedOn = json::isoDateTimeOrNull(json, "startedOn");
    payload.completedOn = json::isoDateTimeOrNull(json, "completedOn");
    payload.editedIndexes = json::stringOrNull(json, "editedIndexes");
    payload.sharedDefinitionKey = json::stringOrNull(json, "sharedDefinitionKey");
    if (const Json* formData = objectOrNull(json, "formData")) {
        payload.formData = *formData;
    }
    // The default stands in only for an absent or null key. An empty text is kept and turns the
    // merging off, here and in toJson.
    payload.additionalPartsKey =
        json::stringOrNull(json, "additionalPartsKey").value_or(kDefaultAdditionalPartsKey);
    // Read even when there are no answers to hold the parts, so malformed parts throw in that case
    // too.
    Json parts = additionalPartsOf(json);
    // Absent parts are written as well: "formData" of {"a": 1} becomes {"a": 1,
    // "_AdditionalParts": null} under the default key, and an older entry there is lost.
    if (!payload.additionalPartsKey.isEmpty() && payload.formData) {
        (*payload.formData)[payload.additionalPartsKey.toStdString()] = std::move(parts);
    }
    return payload;
}

Json JobPayLoad::toJson() const {
    Json json = Json::object();
    json["scheduledStart"] = dateTimeJson(scheduledStart);
    json["scheduledEnd"] = dateTimeJson(scheduledEnd);
    json["startedOn"] = dateTimeJson(startedOn);
    json["completedOn"] = dateTimeJson(completedOn);
    json["editedIndexes"] = optionalJson(editedIndexes);
    json["sharedDefinitionKey"] = optionalJson(sharedDefinitionKey);
    json["formData"] = formData ? *formData : Json(nullptr);
    Json parts = nullptr;
    if (formData && !additionalPartsKey.isEmpty()) {
        const auto found = formData->find(additionalPartsKey.toStdString());
        if (found != formData->end()) {
            parts = *found;
        }
    }
    json["additionalParts"] = std::move(parts);
    return json;
}

}  // namespace tarnwell
