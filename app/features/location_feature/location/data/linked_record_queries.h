#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The reads of a record that a map location stands for (a register, an enterprise job), over
// tables named after the record: <prefix>_schema, linked to its locations by
// <prefix>_location_schema and to its contacts by <prefix>_contact_schema, grouped, typed and
// sub-typed by <prefix>_group_schema, <prefix>_type_schema and <prefix>_sub_type_schema, and
// booked in job_resource_booking_schema by <prefix>_id. Every read is of the stored
// registration's ERP instance (none stored throws), every table's included, and binds its
// values; database errors reach the caller.
class LinkedRecordQueries {
public:
    // The names of the group, type and sub type in the record's row; NULL where there is none.
    static inline const QString kGroupName = QStringLiteral("group_name");
    static inline const QString kTypeName = QStringLiteral("type_name");
    static inline const QString kSubTypeName = QStringLiteral("sub_type_name");

    explicit LinkedRecordQueries(const QString& prefix);

    // The record's row (its own columns by their names, and the three names above) that the
    // location link names, or none; whether the record or the link is active does not matter.
    [[nodiscard]] QCoro::Task<std::optional<SqlRow>> recordOfLink(IQueryExecutor& database,
                                                                  std::int64_t linkId) const;
    // One entry per link of a contact to the record, inactive ones included, in the database's
    // order. A stored phone or e-mail list that does not read throws.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> contactsOf(
        IQueryExecutor& database, std::int64_t recordId) const;
    // The record's active bookings, in the database's order.
    [[nodiscard]] QCoro::Task<std::vector<DB_JobResourceBooking>> activeBookingsOf(
        IQueryExecutor& database, std::int64_t recordId) const;

private:
    QString recordStatement_;
    QString contactsStatement_;
    QString bookingsCondition_;
};

}  // namespace tarnwell
