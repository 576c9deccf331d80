/*
 * Runs the reads for a kind of record whose tables share a name prefix. The constructor expands
 * the prefix into the SQL text once, and each call then only binds values. The statements share
 * one argument order, ERP instance as ?1 and id as ?2, which ofCurrentErpInstance supplies. Each
 * method awaits the database and returns the rows as values the caller owns.
 */
#include "linked_record_queries.h"

#include "core/data/datasource/db/tables/db.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

namespace {

// Must equal the alias in recordStatementOf, as kLinkContactType must equal the one in
// contactsStatementOf; the rows are read back by these names.
const QString kLinkId = QStringLiteral("link_id");
// The link's contact type under a name of its own: the contact has no column of that name.
const QString kLinkContactType = QStringLiteral("link_contact_type");

// The link must be of the current ERP instance too: another instance's link with the same id
// would bring up the wrong record.
QString recordStatementOf(const QString& prefix) {
    // The instance checks for group, type and sub type stand in the ON clauses, so a record
    // without them still comes back with NULL names; in the WHERE clause they would remove it.
    // Table names cannot be bound, so arg() puts the prefix in at every %1: "register" gives
    // "register_schema" and "register_location_schema".
    return QStringLiteral(
               "SELECT r.*, l.\"id\" AS \"link_id\", g.\"name\" AS \"group_name\", "
               "t.\"name\" AS \"type_name\", st.\"name\" AS \"sub_type_name\" "
               "FROM \"%1_schema\" r "
               "INNER JOIN \"%1_location_schema\" l ON l.\"%1_id\" = r.\"id\" "
               "LEFT OUTER JOIN \"%1_group_schema\" g "
               "ON g.\"id\" = r.\"%1_group_id\" AND g.\"erp_instance_id\" = ?1 "
               "LEFT OUTER JOIN \"%1_type_schema\" t "
               "ON t.\"id\" = r.\"%1_type_id\" AND t.\"erp_instance_id\" = ?1 "
               "LEFT OUTER JOIN \"%1_sub_type_schema\" st "
               "ON st.\"id\" = r.\"%1_sub_type_id\" AND st.\"erp_instance_id\" = ?1 "
               "WHERE l.\"id\" = ?2 AND r.\"erp_instance_id\" = ?1 AND l.\"erp_instance_id\" = ?1")
        .arg(prefix);
}

QString contactsStatementOf(const QString& prefix) {
    // Here ?2 is the record's id, not a link's id as in the record statement. The instance is
    // checked on both the link and the contact.
    return QStringLiteral(
               "SELECT c.*, k.\"contact_type\" AS \"link_contact_type\" FROM \"contact_schema\" c "
               "INNER JOIN \"%1_contact_schema\" k ON k.\"contact_id\" = c.\"id\" "
               "WHERE k.\"%1_id\" = ?2 AND k.\"erp_instance_id\" = ?1 "
               "AND c.\"erp_instance_id\" = ?1")
        .arg(prefix);
}

// The order is fixed by the placeholders: swapped values would still bind, both being integers,
// but would match the wrong rows. The instance is read anew for each call.
SqlArguments ofCurrentErpInstance(std::int64_t id) {
    return {SqlValue(business_data_service::currentErpInstanceId()), SqlValue(id)};
}

}  // namespace

// The bookings text is only a condition, not a whole statement, because it is handed to the select
// of the booking table.
LinkedRecordQueries::LinkedRecordQueries(const QString& prefix)
    : recordStatement_(recordStatementOf(prefix)),
      contactsStatement_(contactsStatementOf(prefix)),
      bookingsCondition_(
          QStringLiteral("\"erp_instance_id\" = ?1 AND \"%1_id\" = ?2 AND \"is_active\" = 1")
              .arg(prefix)) {
}

QCoro::Task<std::optional<SqlRow>> LinkedRecordQueries::recordOfLink(IQueryExecutor& database,
                                                                     std::int64_t linkId) const {
    SqlArguments arguments = ofCurrentErpInstance(linkId);
    const SqlRows rows = co_await database.select(recordStatement_, std::move(arguments));
    std::optional<SqlRow> matched;
    for (const SqlRow& row : rows) {
        // Only a row that carries the requested link id is accepted, and the first such row ends
        // the search; with no rows the result stays empty.
        if (row.integer(kLinkId) == linkId) {
            matched = row;
            break;
        }
    }
    co_return matched;
}

QCoro::Task<std::vector<ContactWithTypeModel>> LinkedRecordQueries::contactsOf(
    IQueryExecutor& database, std::int64_t recordId) const {
    SqlArguments arguments = ofCurrentErpInstance(recordId);
    const SqlRows rows = co_await database.select(contactsStatement_, std::move(arguments));
    std::vector<ContactWithTypeModel> contacts;
    contacts.reserve(rows.size());
    for (const SqlRow& row : rows) {
        // The contact's own columns and the link's type are read separately from the same row and
        // joined into one model, so a contact linked twice can appear with two different types.
        contacts.push_back(ContactBusinessDataService::withContactType(DB_Contact::read(row),
                                                                       row.text(kLinkContactType)));
    }
    co_return contacts;
}

QCoro::Task<std::vector<DB_JobResourceBooking>> LinkedRecordQueries::activeBookingsOf(
    IQueryExecutor& database, std::int64_t recordId) const {
    SqlArguments arguments = ofCurrentErpInstance(recordId);
    std::vector<DB_JobResourceBooking> rows = co_await DB::jobResourceBooking().select(
        database, bookingsCondition_, std::move(arguments));
    co_return rows;
}

}  // namespace tarnwell
