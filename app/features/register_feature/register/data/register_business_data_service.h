#pragma once

#include <memory>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/register_feature/register/data/register_business_data_access.h"
#include "features/register_feature/register/domain/models/register_model.h"
#include "features/register_feature/register/services/i_register_lookup_service.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register dataset on the download engine, at the path "register", and the register search
// of the forms' lookups on the same data access.
class RegisterBusinessDataService final
    : public ReferenceBusinessDataService<RegisterModel, DB_Register, DB_StagingRegister>,
      public IRegisterLookupService {
public:
    static inline const QString kPath = QStringLiteral("register");

    // A null access throws std::logic_error.
    RegisterBusinessDataService(std::shared_ptr<const RegisterBusinessDataAccess> access,
                                std::shared_ptr<RestApiClient> restApi);

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RegisterModel& model) const override;

    // Every row of the register query as a RegisterLookupEntry, sorted by name regardless of
    // case. A database error fails the task unchanged.
    [[nodiscard]] QCoro::Task<quillmere::ILocalLookup::Entries> lookupRegisterRecords(
        QString text, std::int64_t erpInstanceId) override;

    // The model must outlive the task; with no register for its link nothing is set.
    [[nodiscard]] QCoro::Task<void> populateRegisterData(RegisterMapLocationModel& model);
    // The access's list unchanged.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> getContactsByRegisterId(
        std::int64_t registerId);
    // The active bookings in display order. A stored survey text that does not read throws.
    [[nodiscard]] QCoro::Task<std::vector<JobResourceBookingModel>> getResourceBookingsByRegisterId(
        std::int64_t registerId);

private:
    std::shared_ptr<const RegisterBusinessDataAccess> registerDataAccess_;
};

}  // namespace tarnwell
