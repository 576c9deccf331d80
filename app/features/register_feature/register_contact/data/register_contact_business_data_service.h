#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/register_feature/register_contact/domain/models/register_contact_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-contacts dataset on the download engine, at the path "register-contacts".
class RegisterContactBusinessDataService
    : public ReferenceBusinessDataService<RegisterContactModel, DB_RegisterContact,
                                          DB_StagingRegisterContact> {
public:
    static inline const QString kPath = QStringLiteral("register-contacts");

    RegisterContactBusinessDataService(std::shared_ptr<const DataAccess> access,
                                       std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterContactModel& model) const override;
};

}  // namespace tarnwell
