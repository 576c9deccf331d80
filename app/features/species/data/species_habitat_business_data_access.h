#pragma once

#include "features/species/data/species_dataset_business_data_access.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The species-habitat dataset's tables.
class SpeciesHabitatBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesHabitat, DB_StagingSpeciesHabitat,
                                              DatasetName::speciesHabitat, &DB::species_habitat,
                                              &DB::staging_species_habitat> {};

}  // namespace tarnwell
