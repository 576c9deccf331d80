#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/species/data/model/regional_species/regional_species_model.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The regional-species dataset on the download engine, at the path
// "species-library/regional-species".
class RegionalSpeciesBusinessDataService final
    : public ReferenceBusinessDataService<RegionalSpeciesModel, DB_RegionalSpecies,
                                          DB_StagingRegionalSpecies> {
public:
    static inline const QString kPath = QStringLiteral("species-library/regional-species");

    RegionalSpeciesBusinessDataService(std::shared_ptr<const DataAccess> access,
                                       std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const RegionalSpeciesModel& model) const override;
};

}  // namespace tarnwell
