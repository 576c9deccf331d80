#pragma once

#include <QString>
#include <cstdint>

namespace tarnwell::species_lookup {

// The species one row of the species lookup carries.
struct SpeciesScientificNameModel {
    std::int64_t speciesId = 0;
    // The empty text for a species stored without one.
    QString scientificName;
};

}  // namespace tarnwell::species_lookup
