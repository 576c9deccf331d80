#pragma once

#include "features/species/data/species_dataset_business_data_access.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The regional-species pest-management status dataset's tables.
class RegionalSpeciesPestManagementStatusBusinessDataAccess final
    : public SpeciesDatasetBusinessDataAccess<
          DB_RegionalSpeciesPestManagementStatus, DB_StagingRegionalSpeciesPestManagementStatus,
          DatasetName::regionalSpeciesPestManagementStatus,
          &DB::regional_species_pest_management_status,
          &DB::staging_regional_species_pest_management_status> {};

}  // namespace tarnwell
