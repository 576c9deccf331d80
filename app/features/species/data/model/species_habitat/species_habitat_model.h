#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// A species, by its id and its unique key, tied to a habitat of the habitat list.
struct SpeciesHabitatModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t speciesId = 0;
    QString speciesUniqueKey;
    std::int64_t habitatId = 0;

    // Every key required; one missing or null, or of another JSON kind, throws JsonTypeError
    // naming it.
    static SpeciesHabitatModel fromJson(const Json& json);
};

}  // namespace tarnwell
