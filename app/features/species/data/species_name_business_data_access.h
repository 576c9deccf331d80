#pragma once

#include "features/species/data/species_dataset_business_data_access.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The species-name dataset's tables.
class SpeciesNameBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<DB_SpeciesName, DB_StagingSpeciesName,
                                              DatasetName::speciesName, &DB::species_name,
                                              &DB::staging_species_name> {};

}  // namespace tarnwell
