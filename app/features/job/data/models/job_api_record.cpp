/*
 * Reads one downloaded job record, with its nested forms, files and payload, from JSON. A required
 * member that is missing throws, and so does a nested element that cannot be read, so a record is
 * either read whole or not at all. Once read, its jobStatus answers isValid and isInvalid, and its
 * forms are handed to JobRecordForms, which does the work of applyRFC.
 */
#include "job_api_record.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// Model needs a static fromJson. No list and an empty list both give an empty vector, so the
// caller cannot tell them apart.
template <typename Model>
std::vector<Model> listOf(const Json& json, const char* key) {
    std::vector<Model> models;
    if (const Json* list = json::arrayOrNull(json, key)) {
        models.reserve(list->size());
        for (const Json& element : *list) {
            models.push_back(Model::fromJson(element));
        }
    }
    return models;
}

DateTime requireDateTime(const Json& json, const char* key) {
    // The check comes first so that an absent text throws here instead of leaving the next line an
    // empty optional.
    json::requireString(json, key);
    return *json::isoDateTimeOrNull(json, key);
}

std::optional<JobPayLoad> payloadOf(const Json& json) {
    const Json payload = json::valueOrNull(json, "payload");
    if (payload.is_null()) {
        return std::nullopt;
    }
    // Only null counts as no payload; an array or a text in its place throws.
    if (!payload.is_object()) {
        throw JsonTypeError("JSON member \"payload\" is not an object");
    }
    return JobPayLoad::fromJson(payload);
}

}  // namespace

JobApiRecord JobApiRecord::fromJson(const Json& json) {
    JobApiRecord record;
    record.id = json::requireInteger(json, "id");
    record.code = json::requireString(json, "code");
    record.title = json::requireString(json, "title");
    record.details = json::requireString(json, "details");
    record.address = json::stringOrNull(json, "address");
    record.syncStatus = jobSyncStatusFromString(json::stringOrNull(json, "syncStatus"));
    record.card = json::stringOrNull(json, "card");
    record.info = json::stringOrNull(json, "info");
    // Converted only when there is a text; otherwise the field keeps its initial value. The
    // syncStatus above differs: its converter is given the optional itself.
    if (const auto status = json::stringOrNull(json, "jobStatus")) {
        record.jobStatus = jobLifecycleStatusFromString(*status);
    }
    record.assignedOn = requireDateTime(json, "assignedOn");
    record.longitude = json::requireNumber(json, "longitude");
    record.latitude = json::requireNumber(json, "latitude");
    record.form = FormModel::fromJson(json::requireObject(json, "form"));
    record.payload = payloadOf(json);
    record.requestForChangeForms = listOf<FormModel>(json, "requestForChangeForms");
    record.filesToDownload = listOf<FileInfoApiRecord>(json, "filesToDownload");
    record.scheduledDateLocal = json::stringOrNull(json, "scheduledDateLocal");
    record.scheduledTimeLocal = json::stringOrNull(json, "scheduledTimeLocal");
    record.currentLocations = json::stringOrNull(json, "currentLocations");
    record.editLocationSharedDefinitionKey =
        json::stringOrNull(json, "editLocationSharedDefinitionKey");
    record.historicLocations = json::stringOrNull(json, "historicLocations");
    return record;
}

// Not the opposite of isInvalid: a status outside the four that the two methods name gives false
// from both, so test the one that is meant.
bool JobApiRecord::isValid() const {
    return jobStatus == JobLifecycleStatus::assigned || jobStatus == JobLifecycleStatus::inProgress;
}

bool JobApiRecord::isInvalid() const {
    return jobStatus == JobLifecycleStatus::cancelled || jobStatus == JobLifecycleStatus::completed;
}

JobRecordForms JobApiRecord::forms() const {
    return JobRecordForms{id, form, requestForChangeForms};
}

// Works on what forms() builds, so the record keeps its form and requestForChangeForms as
// downloaded.
std::vector<FormModel> JobApiRecord::applyRFC() const {
    return forms().applyRFC();
}

}  // namespace tarnwell
