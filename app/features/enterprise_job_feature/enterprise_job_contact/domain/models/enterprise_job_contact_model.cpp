/*
 * Decodes one contact link from JSON; both ends of the link are required, while the contact type
 * may be missing or null and then stays empty.
 */
#include "enterprise_job_contact_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

EnterpriseJobContactModel EnterpriseJobContactModel::fromJson(const Json& json) {
    EnterpriseJobContactModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.enterpriseJobId = json::requireInteger(json, "enterpriseJobId");
    model.contactId = json::requireInteger(json, "contactId");
    model.contactType = json::stringOrNull(json, "contactType");
    return model;
}

}  // namespace tarnwell
