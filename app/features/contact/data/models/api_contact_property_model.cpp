/*
 * Reads one contact-property link from JSON, throwing at the first key that does not fit, so that
 * a half-filled model is never returned.
 */
#include "api_contact_property_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

ApiContactPropertyModel ApiContactPropertyModel::fromJson(const Json& json) {
    ApiContactPropertyModel model;
    model.contactId = json::requireInteger(json, "contactId");
    model.propertyId = json::requireInteger(json, "propertyId");
    model.contactType = json::requireString(json, "contactType");
    model.isActive = json::requireBool(json, "isActive");
    model.id = json::requireInteger(json, "id");
    return model;
}

}  // namespace tarnwell
