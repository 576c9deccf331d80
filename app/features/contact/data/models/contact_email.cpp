/*
 * Converts one e-mail entry between its struct and its JSON object.
 */
#include "contact_email.h"

#include "contact_list_item.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

ContactEmail ContactEmail::fromJson(const Json& json) {
    ContactEmail email;
    email.emailId = json::requireInteger(json, "email_Id");
    email.email = json::requireString(json, "email");
    email.isDefault = json::requireBool(json, "default");
    email.lastModifiedOn = contact_list_item::requireDateTime(json);
    return email;
}

// Uses the same four keys that fromJson requires, so a stored entry can be read back; a key
// renamed on one side only would make stored lists throw.
Json ContactEmail::toJson() const {
    return Json{{"email_Id", emailId},
                {"email", this->email},
                {"default", isDefault},
                {"lastModifiedOn", contact_list_item::dateTimeJson(lastModifiedOn)}};
}

}  // namespace tarnwell
