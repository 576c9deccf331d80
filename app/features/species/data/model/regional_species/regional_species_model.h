#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// A species as one region classifies it.
struct RegionalSpeciesModel : BusinessDataModel {
    bool isActive = false;
    QString uniqueKey;
    std::optional<std::int64_t> regionalContextId;
    std::optional<std::int64_t> regionalThreatCategoryId;
    std::optional<std::int64_t> regionalThreatStatusId;
    bool regionallyDistinctive = false;

    // Required: "id", "isActive", "uniqueKey", "regionallyDistinctive"; a required key missing
    // or null, or any value of another JSON kind, throws JsonTypeError naming it.
    static RegionalSpeciesModel fromJson(const Json& json);
};

}  // namespace tarnwell
