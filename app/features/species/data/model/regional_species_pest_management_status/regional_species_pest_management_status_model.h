#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// The pest-management status of a regional species; every link may be missing.
struct RegionalSpeciesPestManagementStatusModel : BusinessDataModel {
    bool isActive = false;
    std::optional<QString> speciesUniqueKey;
    std::optional<std::int64_t> regionalSpeciesId;
    std::optional<std::int64_t> regionalPestManagementStatusId;

    // Required: "id" and "isActive"; one missing or null, or any value of another JSON kind,
    // throws JsonTypeError naming it.
    static RegionalSpeciesPestManagementStatusModel fromJson(const Json& json);
};

}  // namespace tarnwell
