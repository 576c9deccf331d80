/*
 * Turns a register record from server JSON into a model, and the model into the values of a
 * staging row. Reading is strict: a bad member throws, so no half-filled model reaches the second
 * step. The ERP instance is not part of the record and is added only when the staging values are
 * made.
 */
#include "register_dataset_binding.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell::testing {

namespace {

// Converts nothing: a missing key, null, 1 and "true" all throw.
bool requireBoolean(const Json& json, const char* key) {
    auto found = json.find(key);
    if (found == json.end() || !found->is_boolean()) {
        throw JsonTypeError(std::string("JSON member \"") + key + "\" is not a boolean");
    }
    return found->get<bool>();
}

// Keeps "no date" apart from "bad date": without a text the result is empty, while a text such as
// "not a date" throws instead of passing as a missing date.
std::optional<DateTime> dateOrNull(const Json& json, const char* key) {
    const std::optional<QString> text = json::stringOrNull(json, key);
    if (!text) {
        return std::nullopt;
    }
    std::optional<DateTime> parsed = DateTime::tryParse(*text);
    if (!parsed) {
        throw JsonTypeError(std::string("JSON member \"") + key + "\" is not a date-time");
    }
    return parsed;
}

}  // namespace

TestRegisterModel TestRegisterModel::fromJson(const Json& json) {
    TestRegisterModel model;
    model.id = json::requireInteger(json, "id");
    // Required, so the member's default of true never stands in for a missing flag.
    model.isActive = requireBoolean(json, "isActive");
    model.registerGroupId = json::requireInteger(json, "registerGroupId");
    model.registerTypeId = json::integerOrNull(json, "registerTypeId");
    model.registerSubTypeId = json::integerOrNull(json, "registerSubTypeId");
    model.recordClassificationId = json::integerOrNull(json, "recordClassificationId");
    model.name = json::stringOrNull(json, "name");
    model.description = json::stringOrNull(json, "description");
    model.issuedDate = dateOrNull(json, "issuedDate");
    model.expiryDate = dateOrNull(json, "expiryDate");
    model.surrenderedDate = dateOrNull(json, "surrenderedDate");
    model.status = json::stringOrNull(json, "status");
    return model;
}

TestRegisterDataService::StagingValues TestRegisterDataService::toStagingUpdateCompanion(
    const TestRegisterModel& model) const {
    StagingValues values;
    // The braces allow only a widening conversion; an id type that could lose digits would not
    // compile.
    values.erpInstanceId = std::int64_t{RegistrationLocalStorage::erpInstanceId()};
    values.id = model.id;
    values.isActive = model.isActive;
    values.registerGroupId = model.registerGroupId;
    values.registerTypeId = model.registerTypeId;
    values.registerSubTypeId = model.registerSubTypeId;
    values.recordClassificationId = model.recordClassificationId;
    values.name = model.name;
    values.description = model.description;
    values.status = model.status;
    values.issuedDate = model.issuedDate;
    values.expiryDate = model.expiryDate;
    values.surrenderedDate = model.surrenderedDate;
    return values;
}

}  // namespace tarnwell::testing
