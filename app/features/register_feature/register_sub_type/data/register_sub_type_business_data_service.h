#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register_sub_type/domain/models/register_sub_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-sub-types dataset on the download engine, at the path "register-sub-types".
class RegisterSubTypeBusinessDataService
    : public ReferenceBusinessDataService<RegisterSubTypeModel, DB_RegisterSubType,
                                          DB_StagingRegisterSubType> {
public:
    static inline const QString kPath = QStringLiteral("register-sub-types");

    RegisterSubTypeBusinessDataService(std::shared_ptr<const DataAccess> access,
                                       std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterSubTypeModel& model) const override;
};

}  // namespace tarnwell
