/*
 * Checks the JSON bodies of the job upload, the file confirmation and the upload batch, and
 * answers with the first mismatch as text, or with nothing when the body fits. Each public check
 * first hands a table of keys and allowed kinds to fieldsError and then looks at what a table
 * cannot express, such as nested values or key order. That sequence matters: the JSON library's
 * const operator[] must not be given an absent key, so required values are indexed after
 * fieldsError has found them.
 */
#include "job_request_shapes.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tarnwell::devserver {

namespace {

// The order is shared with the names in kindsText, which uses the enumerator as an index; a new
// kind needs its text at the same position.
enum class Kind { String, Number, Integer, Boolean, Object, List, Null };

struct Field {
    const char* key;
    std::vector<Kind> kinds;  // any one of them
};

bool isKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::String:
            return value.is_string();
        case Kind::Number:
            return value.is_number();
        case Kind::Integer:
            // A whole number also counts as Number, but 3.0 is not an Integer, since the way the
            // number is written decides its JSON type.
            return value.is_number_integer();
        case Kind::Boolean:
            return value.is_boolean();
        case Kind::Object:
            return value.is_object();
        case Kind::List:
            return value.is_array();
        case Kind::Null:
            return value.is_null();
    }
    return false;
}

std::string kindsText(const std::vector<Kind>& kinds) {
    static const char* const names[] = {
        "a string", "a number", "a whole number", "a boolean", "an object", "a list", "null"};
    std::string text;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The kinds String and Null give "a string or null".
        text += (i == 0 ? "" : " or ") + std::string(names[static_cast<int>(kinds[i])]);
    }
    return text;
}

// Looks the fields up in table order and returns at the first that is missing or of a wrong kind,
// as in "Payload.formData must be an object or null". A null value counts as present, so it passes
// where Null is listed. Keys outside the table are ignored.
std::optional<std::string> fieldsError(const Json& object, std::string_view where,
                                       std::initializer_list<Field> fields) {
    if (!object.is_object()) {
        return std::string(where) + " must be a JSON object";
    }
    for (const Field& field : fields) {
        const auto found = object.find(field.key);
        const std::string name = std::string(where) + "." + field.key;
        if (found == object.end()) {
            return name + " is missing";
        }
        bool fits = false;
        for (Kind kind : field.kinds) {
            fits = fits || isKind(*found, kind);
        }
        if (!fits) {
            return name + " must be " + kindsText(field.kinds);
        }
    }
    return std::nullopt;
}

const std::vector<Kind> kText{Kind::String};
const std::vector<Kind> kTextOrNull{Kind::String, Kind::Null};
const std::vector<Kind> kFlag{Kind::Boolean};

std::optional<std::string> payloadError(const Json& payload) {
    if (auto error = fieldsError(payload, "Payload",
                                 {{"scheduledStart", kTextOrNull},
                                  {"scheduledEnd", kTextOrNull},
                                  {"startedOn", kTextOrNull},
                                  {"completedOn", kTextOrNull},
                                  {"editedIndexes", kTextOrNull},
                                  {"sharedDefinitionKey", kTextOrNull},
                                  {"formData", {Kind::Object, Kind::Null}},
                                  {"additionalParts", {Kind::List, Kind::Null}}})) {
        return error;
    }
    // The table also allows null here; an empty array then stands in and the loop does nothing.
    // The conditional yields a temporary, which the range-for keeps alive for the whole loop.
    for (const Json& part :
         payload["additionalParts"].is_array() ? payload["additionalParts"] : Json::array()) {
        if (!part.is_object()) {
            return "Payload.additionalParts must hold objects";
        }
    }
    return std::nullopt;
}

// A job without an adhoc part sends null and passes; an object must carry the whole table, where
// address and info may be null.
std::optional<std::string> adhocJobError(const Json& adhoc) {
    if (adhoc.is_null()) {
        return std::nullopt;
    }
    const std::vector<Kind> number{Kind::Number};
    return fieldsError(adhoc, "AdhocJob",
                       {{"adhocFormKey", kText},
                        {"entityType", kText},
                        {"entityId", number},
                        {"address", kTextOrNull},
                        {"title", kText},
                        {"details", kText},
                        {"latitude", number},
                        {"longitude", number},
                        {"card", kText},
                        {"info", kTextOrNull},
                        {"formId", number}});
}

// Entries are reported without their index, as in "InwardsInstructions.FilesToUpload[].Name is
// missing". An empty list passes.
std::optional<std::string> fileListError(const Json& files, const std::string& where) {
    if (!files.is_array()) {
        return where + " must be a list";
    }
    for (const Json& file : files) {
        if (auto error = fieldsError(file, where + "[]",
                                     {{"Name", kText},
                                      {"SymbolName", kText},
                                      {"Description", kText},
                                      {"FileSize", {Kind::Number}},
                                      {"RequiresUpload", kFlag},
                                      {"MimeType", kTextOrNull}})) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<std::string> instructionsError(const Json& instructions) {
    const std::vector<Kind> list{Kind::List};
    if (auto error = fieldsError(instructions, "InwardsInstructions",
                                 {{"IsCompleted", kFlag},
                                  {"IsCancelled", kFlag},
                                  {"CancelReason", kText},
                                  {"IsReassigned", kFlag},
                                  {"ReassignReason", kText},
                                  {"IsRescheduled", kFlag},
                                  {"IsFormChanged", kFlag},
                                  {"FilesToUpload", list},
                                  {"AdditionalFilesToUpload", list}})) {
        return error;
    }
    if (auto error =
            fileListError(instructions["FilesToUpload"], "InwardsInstructions.FilesToUpload")) {
        return error;
    }
    // This is a list of lists: each element is itself checked as a file list, so [[], [file]] has
    // the right form while [file] is refused with "must be a list".
    for (const Json& files : instructions["AdditionalFilesToUpload"]) {
        if (auto error = fileListError(files, "InwardsInstructions.AdditionalFilesToUpload[]")) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

// The top-level table runs first because the later checks index Payload, AdhocJob and
// InwardsInstructions directly. These are checked in that order, and the first message wins.
std::optional<std::string> saveJobRequestError(const Json& body) {
    if (auto error = fieldsError(body, "The job",
                                 {{"Id", {Kind::Integer}},
                                  {"Code", kText},
                                  {"Type", kText},
                                  {"Payload", {Kind::Object}},
                                  {"AdhocJob", {Kind::Object, Kind::Null}},
                                  {"InwardsInstructions", {Kind::Object}}})) {
        return error;
    }
    if (auto error = payloadError(body["Payload"])) {
        return error;
    }
    if (auto error = adhocJobError(body["AdhocJob"])) {
        return error;
    }
    return instructionsError(body["InwardsInstructions"]);
}

std::optional<std::string> uploadConfirmationError(const Json& body) {
    static const std::vector<std::string> order{
        "FileKey",           "Annotations",  "ETag",        "Completed",  "NotCompletedReason",
        "BatchFailedReason", "NextFilePath", "IsThumbnail", "CompletedOn"};
    // The table can name the one key that is absent or of a wrong kind; the key comparison further
    // down answers with the full list instead.
    if (auto error = fieldsError(body, "The confirmation",
                                 {{"FileKey", kText},
                                  {"Annotations", {Kind::Null}},
                                  {"ETag", kTextOrNull},
                                  {"Completed", kFlag},
                                  {"NotCompletedReason", kTextOrNull},
                                  {"BatchFailedReason", kTextOrNull},
                                  {"NextFilePath", kTextOrNull},
                                  {"IsThumbnail", kFlag},
                                  {"CompletedOn", kTextOrNull}})) {
        return error;
    }
    std::vector<std::string> keys;
    // Json keeps insertion order, so items() yields the keys as they came in the body. With a
    // sorted map the keys would arrive alphabetically and the comparison would fail.
    for (const auto& [key, value] : body.items()) {
        keys.push_back(key);
    }
    if (keys != order) {
        return "The confirmation's keys must be exactly FileKey, Annotations, ETag, Completed, "
               "NotCompletedReason, BatchFailedReason, NextFilePath, IsThumbnail, CompletedOn, "
               "in this order";
    }
    return std::nullopt;
}

std::optional<std::string> uploadBatchError(const Json& body) {
    if (auto error =
            fieldsError(body, "The batch", {{"erpInstanceCode", kText}, {"names", {Kind::List}}})) {
        return error;
    }
    // oid and jobId may be left out, but null is refused, as it is neither a string nor an
    // integer. Testing contains first keeps operator[] off an absent key.
    if (body.contains("oid") && !body["oid"].is_string()) {
        return "The batch.oid must be a string";
    }
    if (body.contains("jobId") && !body["jobId"].is_number_integer()) {
        return "The batch.jobId must be a whole number";
    }
    // The table accepts an empty list, so that case needs a test of its own.
    if (body["names"].empty()) {
        return "The batch.names must name at least one file";
    }
    for (const Json& name : body["names"]) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            return "The batch.names must hold names";
        }
    }
    return std::nullopt;
}

}  // namespace tarnwell::devserver
