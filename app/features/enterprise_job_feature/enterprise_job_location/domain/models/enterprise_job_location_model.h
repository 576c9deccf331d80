#pragma once

#include <cstdint>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the enterprise job locations dataset: a location's link to an enterprise job.
struct EnterpriseJobLocationModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t enterpriseJobId = 0;
    std::int64_t locationId = 0;

    // Every key required; one missing or null, or a value of another JSON kind, throws
    // JsonTypeError naming the key; keys it does not know are ignored.
    static EnterpriseJobLocationModel fromJson(const Json& json);
};

}  // namespace tarnwell
