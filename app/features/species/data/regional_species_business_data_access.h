#pragma once

#include "features/species/data/species_dataset_business_data_access.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The regional-species dataset's tables.
class RegionalSpeciesBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_RegionalSpecies, DB_StagingRegionalSpecies,
                                              DatasetName::regionalSpecies, &DB::regional_species,
                                              &DB::staging_regional_species> {};

}  // namespace tarnwell
