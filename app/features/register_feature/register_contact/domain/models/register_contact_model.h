#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the register-contacts dataset as the server sends it.
struct RegisterContactModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t registerId = 0;
    std::int64_t contactId = 0;
    std::optional<QString> contactType;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static RegisterContactModel fromJson(const Json& json);
};

}  // namespace tarnwell
