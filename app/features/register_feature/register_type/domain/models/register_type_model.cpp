/*
 * Reads one register type from its JSON object.
 */
#include "register_type_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterTypeModel RegisterTypeModel::fromJson(const Json& json) {
    RegisterTypeModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // The name may be absent, so code using the model must allow for an empty one.
    model.name = json::stringOrNull(json, "name");
    return model;
}

}  // namespace tarnwell
