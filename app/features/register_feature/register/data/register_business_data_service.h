#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register/domain/models/register_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register dataset on the download engine, at the path "register".
class RegisterBusinessDataService
    : public ReferenceBusinessDataService<RegisterModel, DB_Register, DB_StagingRegister> {
public:
    static inline const QString kPath = QStringLiteral("register");

    RegisterBusinessDataService(std::shared_ptr<const DataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterModel& model) const override;
};

}  // namespace tarnwell
