#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/sql_value.h"
#include "core/data/datasource/db/tables/db.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

class RegisterMapLocationModel;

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

    // The register details of a register location, each read of the stored registration's ERP
    // instance (none stored throws) with its values bound; database errors reach the caller.
    //
    // The register that the model's location link names, with the names of its group, type and
    // sub type ("" when absent or NULL), set on the model, which must outlive the task; the
    // matched row, or none when there is no such register and nothing was set. Whether the
    // register or the link is active does not matter; a link of another ERP instance is never
    // followed.
    [[nodiscard]] QCoro::Task<std::optional<SqlRow>> populateRegisterData(
        RegisterMapLocationModel& model) const;
    // One entry per link of a contact to the register, inactive ones included, in the
    // database's order. A stored phone or e-mail list that does not read throws.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> getContactsByRegisterId(
        std::int64_t registerId) const;
    // The active bookings of the register, in the database's order.
    [[nodiscard]] QCoro::Task<std::vector<DB_JobResourceBooking>> getResourceBookingsByRegisterId(
        std::int64_t registerId) const;
};

}  // namespace tarnwell
