#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/species/data/model/species_habitat/species_habitat_model.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The species-habitat dataset on the download engine, at the path
// "species-library/species-habitat".
class SpeciesHabitatBusinessDataService final
    : public ReferenceBusinessDataService<SpeciesHabitatModel, DB_SpeciesHabitat,
                                          DB_StagingSpeciesHabitat> {
public:
    static inline const QString kPath = QStringLiteral("species-library/species-habitat");

    SpeciesHabitatBusinessDataService(std::shared_ptr<const DataAccess> access,
                                      std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const SpeciesHabitatModel& model) const override;
};

}  // namespace tarnwell
