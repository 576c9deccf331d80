#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the register dataset as the server sends it.
struct RegisterModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t registerGroupId = 0;
    std::optional<std::int64_t> registerTypeId;
    std::optional<std::int64_t> registerSubTypeId;
    std::optional<std::int64_t> recordClassificationId;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<DateTime> issuedDate;
    std::optional<DateTime> expiryDate;
    std::optional<DateTime> surrenderedDate;
    std::optional<QString> status;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static RegisterModel fromJson(const Json& json);
};

}  // namespace tarnwell
