/*
 * Builds a contact from one downloaded JSON record, field by field. The first value that does not
 * fit throws, so a caller gets a complete model or none.
 */
#include "api_contact_model.h"

#include "contact_list_item.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

template <typename Item>
std::optional<std::vector<Item>> optionalList(const Json& json, const char* key) {
    // A null pointer and an empty array take different paths: the first gives no list, the second
    // a list of zero items.
    const Json* array = json::arrayOrNull(json, key);
    if (array == nullptr) {
        return std::nullopt;
    }
    return contact_list_item::readList<Item>(*array);
}

}  // namespace

ApiContactModel ApiContactModel::fromJson(const Json& json) {
    ApiContactModel model;
    model.id = json::requireInteger(json, "id");
    model.status = json::requireString(json, "status");
    model.category = json::stringOrNull(json, "category");
    model.fullName = json::requireString(json, "fullName");
    // The result is dropped; the call stays for its type check alone.
    json::requireStringOrNull(json, "healthAndSafety");
    model.isActive = json::requireBool(json, "isActive");
    model.phoneNumber = optionalList<ContactPhone>(json, "phoneNumber");
    model.emailAddress = optionalList<ContactEmail>(json, "emailAddress");
    model.recordClassificationId = json::integerOrNull(json, "recordClassificationId");
    return model;
}

}  // namespace tarnwell
