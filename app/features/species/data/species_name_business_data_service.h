#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/species/data/model/species_name/species_name_model.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The species-name dataset on the download engine, at the path "species-library/species-name".
class SpeciesNameBusinessDataService final
    : public ReferenceBusinessDataService<SpeciesNameModel, DB_SpeciesName, DB_StagingSpeciesName> {
public:
    static inline const QString kPath = QStringLiteral("species-library/species-name");

    SpeciesNameBusinessDataService(std::shared_ptr<const DataAccess> access,
                                   std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const SpeciesNameModel& model) const override;
};

}  // namespace tarnwell
