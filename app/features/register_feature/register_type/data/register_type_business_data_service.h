#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register_type/domain/i_register_type_business_data_service.h"
#include "features/register_feature/register_type/domain/models/register_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-types dataset on the download engine, at the path "register-types".
class RegisterTypeBusinessDataService
    : public ReferenceBusinessDataService<RegisterTypeModel, DB_RegisterType,
                                          DB_StagingRegisterType>,
      public IRegisterTypeBusinessDataService {
public:
    static inline const QString kPath = QStringLiteral("register-types");

    RegisterTypeBusinessDataService(std::shared_ptr<const DataAccess> access,
                                    std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterTypeModel& model) const override;
};

}  // namespace tarnwell
