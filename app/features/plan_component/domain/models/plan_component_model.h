#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the plan-components dataset as the server sends it.
struct PlanComponentModel : BusinessDataModel {
    QString name;
    QString code;
    bool isActive = false;
    std::optional<std::int64_t> planComponentTypeId;
    std::optional<QString> parentPath;
    std::optional<std::int64_t> parentPlanComponentId;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static PlanComponentModel fromJson(const Json& json);
};

}  // namespace tarnwell
