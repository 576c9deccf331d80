#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/species/data/model/regional_species_pest_management_status/regional_species_pest_management_status_model.h"
#include "generated/offline/species_tables.h"

namespace tarnwell {

// The regional-species pest-management status dataset on the download engine, at the path
// "species-library/regional-species-pest-management-status".
class RegionalSpeciesPestManagementStatusBusinessDataService final
    : public ReferenceBusinessDataService<RegionalSpeciesPestManagementStatusModel,
                                          DB_RegionalSpeciesPestManagementStatus,
                                          DB_StagingRegionalSpeciesPestManagementStatus> {
public:
    static inline const QString kPath =
        QStringLiteral("species-library/regional-species-pest-management-status");

    RegionalSpeciesPestManagementStatusBusinessDataService(std::shared_ptr<const DataAccess> access,
                                                           std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(
        const RegionalSpeciesPestManagementStatusModel& model) const override;
};

}  // namespace tarnwell
