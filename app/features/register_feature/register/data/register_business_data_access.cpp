/*
 * Reads registers from the application's database in two ways. The forms' lookup runs its own
 * statement over the register, group, type and sub type tables and splits each result row into a
 * RegisterLookupRow. The reads for a map location go through one LinkedRecordQueries object made
 * for "register": the matched row is copied into the model here, while contacts and bookings are
 * passed on as read.
 */
#include "register_business_data_access.h"

#include <QStringList>

#include "core/data/datasource/db/offline/joined_row.h"
#include "features/data_synchronisation_management/data/lookup_search_pattern.h"
#include "features/location_feature/location/data/linked_record_queries.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"

namespace tarnwell {

namespace {

// The joins take the register's ERP instance as well as the id: rows of an earlier instance
// stay in the tables, and its ids may be this instance's too.
QString registerLookupStatement() {
    // The four tables share column names such as id, name and is_active, so each column is
    // selected with its table as prefix. lookupRegisterRecords reads the row back by the same
    // table names, so this list and those reads must change together.
    const QStringList columns{$RegisterSchemaTable::declaration().prefixedColumns(),
                              $RegisterGroupSchemaTable::declaration().prefixedColumns(),
                              $RegisterTypeSchemaTable::declaration().prefixedColumns(),
                              $RegisterSubTypeSchemaTable::declaration().prefixedColumns()};
    // ?1 is the ERP instance and ?2 the search pattern. The group conditions in WHERE fail on
    // NULL, so a register without a matching group drops out despite the outer join. A missing
    // type only rules out the match by type name. For example, an inactive register "Boiler" of
    // the active type "Permit" in an active group is found by "permit" but not by "boiler".
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"register_schema\" "
               "LEFT OUTER JOIN \"register_group_schema\" "
               "ON \"register_group_schema\".\"id\" = \"register_schema\".\"register_group_id\" "
               "AND \"register_group_schema\".\"erp_instance_id\" = "
               "\"register_schema\".\"erp_instance_id\" "
               "LEFT OUTER JOIN \"register_type_schema\" "
               "ON \"register_type_schema\".\"id\" = \"register_schema\".\"register_type_id\" "
               "AND \"register_type_schema\".\"erp_instance_id\" = "
               "\"register_schema\".\"erp_instance_id\" "
               "LEFT OUTER JOIN \"register_sub_type_schema\" "
               "ON \"register_sub_type_schema\".\"id\" = "
               "\"register_schema\".\"register_sub_type_id\" "
               "AND \"register_sub_type_schema\".\"erp_instance_id\" = "
               "\"register_schema\".\"erp_instance_id\" "
               "WHERE \"register_schema\".\"erp_instance_id\" = ?1 "
               "AND ((\"register_schema\".\"is_active\" = 1 "
               "AND unicode_lower(\"register_schema\".\"name\") LIKE ?2) "
               "OR (\"register_type_schema\".\"erp_instance_id\" = ?1 "
               "AND \"register_type_schema\".\"is_active\" = 1 "
               "AND unicode_lower(\"register_type_schema\".\"name\") LIKE ?2)) "
               "AND \"register_group_schema\".\"erp_instance_id\" = ?1 "
               "AND \"register_group_schema\".\"is_active\" = 1 "
               "AND (\"register_schema\".\"register_sub_type_id\" IS NULL "
               "OR (\"register_sub_type_schema\".\"erp_instance_id\" = ?1 "
               "AND \"register_sub_type_schema\".\"is_active\" = 1))");
}

// Built on the first call and then shared by the three map-location reads below.
const LinkedRecordQueries& registerQueries() {
    static const LinkedRecordQueries queries(QStringLiteral("register"));
    return queries;
}

// DB_Register reads the register's own columns; the names of the group, type and sub type come
// from extra columns of the same row. The model's fields are write-once, so this expects a model
// that has not been loaded before.
void setRegisterDetails(RegisterMapLocationModel& model, const SqlRow& row) {
    const DB_Register found = DB_Register::read(row);
    model.registerId.set(found.id);
    model.registerGroup.set(row.text(LinkedRecordQueries::kGroupName).value_or(QString()));
    model.registerType.set(row.text(LinkedRecordQueries::kTypeName).value_or(QString()));
    model.registerSubType.set(row.text(LinkedRecordQueries::kSubTypeName).value_or(QString()));
    model.name.set(found.name);
    model.description.set(found.description);
    model.issuedDate.set(found.issuedDate);
    model.expiryDate.set(found.expiryDate);
    model.surrenderedDate.set(found.surrenderedDate);
}

}  // namespace

QCoro::Task<std::optional<SqlRow>> RegisterBusinessDataAccess::populateRegisterData(
    RegisterMapLocationModel& model) const {
    // The model gives the id of the register location link, not of the register; the query follows
    // the link.
    std::optional<SqlRow> matched =
        co_await registerQueries().recordOfLink(database(), model.registerLocationId);
    // Without a match registerId stays unset, and loadRegisterData relies on that to notice the
    // missing register.
    if (matched) {
        setRegisterDetails(model, *matched);
    }
    co_return matched;
}

QCoro::Task<std::vector<ContactWithTypeModel>> RegisterBusinessDataAccess::getContactsByRegisterId(
    std::int64_t registerId) const {
    return registerQueries().contactsOf(database(), registerId);
}

QCoro::Task<std::vector<DB_JobResourceBooking>>
RegisterBusinessDataAccess::getResourceBookingsByRegisterId(std::int64_t registerId) const {
    return registerQueries().activeBookingsOf(database(), registerId);
}

QCoro::Task<std::vector<RegisterLookupRow>> RegisterBusinessDataAccess::lookupRegisterRecords(
    QString text, std::int64_t erpInstanceId) const {
    // The order is that of the placeholders: the instance for ?1, the pattern for ?2.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(lookupSearchPattern(text))};
    const SqlRows rows =
        co_await database().select(registerLookupStatement(), std::move(arguments));
    std::vector<RegisterLookupRow> found;
    found.reserve(rows.size());
    // The register is read directly because the statement selects from its table. The other three
    // are outer-joined, so each is read as an optional that is empty when no row was joined; with
    // this statement the group is present, as WHERE demands an active one.
    for (const SqlRow& row : rows) {
        found.push_back({
            DB_Register::read(row, QStringLiteral("register_schema")),
            readJoinedRow<DB_RegisterGroup>(row, QStringLiteral("register_group_schema")),
            readJoinedRow<DB_RegisterType>(row, QStringLiteral("register_type_schema")),
            readJoinedRow<DB_RegisterSubType>(row, QStringLiteral("register_sub_type_schema")),
        });
    }
    co_return found;
}

}  // namespace tarnwell
