/*
 * Converts one phone entry between its struct and its JSON object.
 */
#include "contact_phone.h"

#include "contact_list_item.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

ContactPhone ContactPhone::fromJson(const Json& json) {
    ContactPhone phone;
    phone.phoneId = json::requireInteger(json, "phone_Id");
    phone.phoneNumber = json::requireString(json, "phoneNumber");
    phone.isDefault = json::requireBool(json, "default");
    phone.lastModifiedOn = contact_list_item::requireDateTime(json);
    return phone;
}

// The keys must stay those that fromJson requires, because stored lists are read back through it;
// "phone_Id" and "default" differ from the field names on purpose of that format.
Json ContactPhone::toJson() const {
    return Json{{"phone_Id", phoneId},
                {"phoneNumber", phoneNumber},
                {"default", isDefault},
                {"lastModifiedOn", contact_list_item::dateTimeJson(lastModifiedOn)}};
}

}  // namespace tarnwell
