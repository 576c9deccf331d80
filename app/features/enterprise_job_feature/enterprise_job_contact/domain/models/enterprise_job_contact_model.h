#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the enterprise job contacts dataset: a contact's link to an enterprise job,
// with the contact's role.
struct EnterpriseJobContactModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t enterpriseJobId = 0;
    std::int64_t contactId = 0;
    std::optional<QString> contactType;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static EnterpriseJobContactModel fromJson(const Json& json);
};

}  // namespace tarnwell
