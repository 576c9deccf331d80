#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the plan-component-types dataset as the server sends it.
struct PlanComponentTypeModel : BusinessDataModel {
    QString name;
    bool isActive = false;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static PlanComponentTypeModel fromJson(const Json& json);
};

}  // namespace tarnwell
