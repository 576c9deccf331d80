#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the enterprise jobs dataset: a work item of the organisation's business system,
// not a job of the device.
struct EnterpriseJobModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t enterpriseJobGroupId = 0;
    std::optional<std::int64_t> enterpriseJobTypeId;
    std::optional<std::int64_t> enterpriseJobSubTypeId;
    std::optional<std::int64_t> recordClassificationId;
    std::optional<QString> name;
    std::optional<QString> description;
    // UTC when the text carried a zone designator, else local time.
    std::optional<DateTime> issuedDate;
    std::optional<DateTime> expiryDate;
    std::optional<DateTime> surrenderedDate;

    // Required keys missing or null, any value of another JSON kind, or a date text that does
    // not read, the empty one included, throw JsonTypeError naming the key.
    static EnterpriseJobModel fromJson(const Json& json);
};

}  // namespace tarnwell
