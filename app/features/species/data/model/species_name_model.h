#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "features/species/data/model/species_name_type.h"

namespace tarnwell::species_lookup {

// The name one row of the species lookup carries. Not the species-name dataset's record of the
// same name.
struct SpeciesNameModel {
    std::int64_t speciesId = 0;
    // None when the row has no name type.
    std::optional<SpeciesNameType> nameType;
    std::optional<QString> name;

    // A name with its text and a type the lookup knows: the only kind that makes entries.
    bool isUsable() const;
};

}  // namespace tarnwell::species_lookup
