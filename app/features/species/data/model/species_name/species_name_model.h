#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "features/species/data/model/species_reference_model.h"

namespace tarnwell {

// One name of a species as the species-name dataset sends it. Not the species lookup's name
// record of the same name: the two never meet.
struct SpeciesNameModel : SpeciesReferenceModel {
    std::int64_t speciesId = 0;
    // Kept as sent: the lookup knows "Common" and "Maori", the download any text.
    std::optional<QString> nameType;

    // Reads "id", "speciesId", "nameType" (optional), "status", "isActive" and "name" in this
    // order; a required key missing or null, or any value of another JSON kind, throws
    // JsonTypeError naming it. "status" is required although it is never stored.
    static SpeciesNameModel fromJson(const Json& json);
};

}  // namespace tarnwell
