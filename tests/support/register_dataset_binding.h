#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell::testing {

// One register record as the server sends it. Stands in for the reference-data feature's own
// binding of the register dataset until that exists.
struct TestRegisterModel {
    std::int64_t id = 0;
    bool isActive = true;
    std::int64_t registerGroupId = 0;
    std::optional<std::int64_t> registerTypeId;
    std::optional<std::int64_t> registerSubTypeId;
    std::optional<std::int64_t> recordClassificationId;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<DateTime> issuedDate;
    std::optional<DateTime> expiryDate;
    std::optional<DateTime> surrenderedDate;
    std::optional<QString> status;

    // Required keys missing or null, a value of another JSON kind or a date text that does not
    // parse throw; keys it does not know are ignored.
    static TestRegisterModel fromJson(const Json& json);
};

// The register tables of the database given; statements run on the executor given, so that a
// test can record them.
class TestRegisterDataAccess final : public BusinessDataAccess<DB_Register, DB_StagingRegister> {
public:
    TestRegisterDataAccess(std::shared_ptr<OfflineDatabase> tables, IQueryExecutor& executor)
        : tables_(std::move(tables)), executor_(executor) {}
    explicit TestRegisterDataAccess(std::shared_ptr<OfflineDatabase> tables)
        : TestRegisterDataAccess(tables, *tables) {}

    DatasetName datasetName() const override { return DatasetName::register_; }
    const PrimaryTable& primaryTable() const override { return tables_->registerSchema(); }
    const StagingTable& stagingTable() const override { return tables_->stagingRegisterSchema(); }
    IQueryExecutor& database() const override { return executor_; }

private:
    std::shared_ptr<OfflineDatabase> tables_;
    IQueryExecutor& executor_;
};

// The register dataset on the download engine, at the path "register": its staged rows reach
// the live table unchanged, as the reference datasets' do.
class TestRegisterDataService
    : public ReferenceBusinessDataService<TestRegisterModel, DB_Register, DB_StagingRegister> {
public:
    static inline const QString kPath = QStringLiteral("register");

    TestRegisterDataService(std::shared_ptr<const DataAccess> access,
                            std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance comes from the stored registration.
    StagingValues toStagingUpdateCompanion(const TestRegisterModel& model) const override;
};

}  // namespace tarnwell::testing
