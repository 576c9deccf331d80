/*
 * Reads one register contact from its JSON object, key by key.
 */
#include "register_contact_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegisterContactModel RegisterContactModel::fromJson(const Json& json) {
    RegisterContactModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.registerId = json::requireInteger(json, "registerId");
    model.contactId = json::requireInteger(json, "contactId");
    // The only optional key: missing or null leaves contactType empty, while the keys above throw.
    model.contactType = json::stringOrNull(json, "contactType");
    return model;
}

}  // namespace tarnwell
