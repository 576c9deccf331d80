#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// One row of the register lookup: the register with its group, type and sub type of the same
// ERP instance, each absent where none was found.
struct RegisterLookupRow {
    DB_Register register_;
    std::optional<DB_RegisterGroup> group;
    std::optional<DB_RegisterType> type;
    std::optional<DB_RegisterSubType> subType;
};

// The register dataset's tables in the application's database, and the register query of the
// forms' lookups. Holds nothing: every instance behaves alike.
class RegisterBusinessDataAccess : public BusinessDataAccess<DB_Register, DB_StagingRegister> {
public:
    DatasetName datasetName() const override { return DatasetName::register_; }
    const PrimaryTable& primaryTable() const override { return DB::register_(); }
    const StagingTable& stagingTable() const override { return DB::staging_register(); }

    // The registers of the ERP instance whose own name (active registers) or whose active
    // type's name (any register) contains the text, both sides lower-cased for all of Unicode;
    // "%" and "_" in the text act as wildcards. Only registers whose group is active and whose
    // sub type, when they name one, is active; groups, types and sub types of other ERP
    // instances are never joined. No order and no limit. A database error fails the task.
    [[nodiscard]] QCoro::Task<std::vector<RegisterLookupRow>> lookupRegisterRecords(
        QString text, std::int64_t erpInstanceId) const;
};

}  // namespace tarnwell
