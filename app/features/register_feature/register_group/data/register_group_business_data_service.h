#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register_group/domain/models/register_group_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-groups dataset on the download engine, at the path "register-groups".
class RegisterGroupBusinessDataService
    : public ReferenceBusinessDataService<RegisterGroupModel, DB_RegisterGroup,
                                          DB_StagingRegisterGroup> {
public:
    static inline const QString kPath = QStringLiteral("register-groups");

    RegisterGroupBusinessDataService(std::shared_ptr<const DataAccess> access,
                                     std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterGroupModel& model) const override;
};

}  // namespace tarnwell
