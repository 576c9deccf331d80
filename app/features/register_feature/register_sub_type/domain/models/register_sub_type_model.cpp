/*
 * Reads one register sub type from its JSON object.
 */
#include "register_sub_type_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterSubTypeModel RegisterSubTypeModel::fromJson(const Json& json) {
    RegisterSubTypeModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // Missing or null leaves the name empty; a value that is not text throws.
    model.name = json::stringOrNull(json, "name");
    return model;
}

}  // namespace tarnwell
