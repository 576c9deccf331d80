/*
 * Reads one register group from its JSON object.
 */
#include "register_group_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterGroupModel RegisterGroupModel::fromJson(const Json& json) {
    RegisterGroupModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // A group without a name is accepted; one without "id" or "isActive" throws.
    model.name = json::stringOrNull(json, "name");
    return model;
}

}  // namespace tarnwell
