/*
 * Decodes one register JSON object into the model, key by key, and throws at the first value that
 * does not fit.
 */
#include "register_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterModel RegisterModel::fromJson(const Json& json) {
    RegisterModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // The group is required while type and sub type may be missing, which agrees with the lookup:
    // it drops registers without a group but keeps those without a type.
    model.registerGroupId = json::requireInteger(json, "registerGroupId");
    model.registerTypeId = json::integerOrNull(json, "registerTypeId");
    model.registerSubTypeId = json::integerOrNull(json, "registerSubTypeId");
    model.recordClassificationId = json::integerOrNull(json, "recordClassificationId");
    model.name = json::stringOrNull(json, "name");
    model.description = json::stringOrNull(json, "description");
    model.issuedDate = json::isoDateTimeOrNull(json, "issuedDate");
    model.expiryDate = json::isoDateTimeOrNull(json, "expiryDate");
    model.surrenderedDate = json::isoDateTimeOrNull(json, "surrenderedDate");
    model.status = json::stringOrNull(json, "status");
    return model;
}

}  // namespace tarnwell
