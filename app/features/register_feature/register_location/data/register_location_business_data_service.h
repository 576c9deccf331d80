#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register_location/domain/models/register_location_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-locations dataset on the download engine, at the path "register-locations".
class RegisterLocationBusinessDataService
    : public ReferenceBusinessDataService<RegisterLocationModel, DB_RegisterLocation,
                                          DB_StagingRegisterLocation> {
public:
    static inline const QString kPath = QStringLiteral("register-locations");

    RegisterLocationBusinessDataService(std::shared_ptr<const DataAccess> access,
                                        std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterLocationModel& model) const override;
};

}  // namespace tarnwell
