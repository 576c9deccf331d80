/*
 * Finds the active health-and-safety records whose location overlaps a map extent, using one
 * joined query. The statement is built on first use and then shared; its placeholders are filled
 * by position, so the argument order in getDataByExtent must follow the conditions. Each joined
 * row is then split into a record and its location.
 */
#include "health_and_safety_business_data_access.h"

#include <QStringList>

namespace tarnwell {

namespace {

const QString kHealthAndSafetyTable = QStringLiteral("health_and_safety_schema");
const QString kHealthAndSafetyLocationTable = QStringLiteral("location_schema");

QString healthAndSafetyExtentStatement() {
    const QStringList columns{$HealthAndSafetySchemaTable::declaration().prefixedColumns(),
                              $LocationSchemaTable::declaration().prefixedColumns()};
    // Two ranges overlap when each one's maximum reaches the other's minimum. For an extent of
    // latitude 50 to 52, a box from 51 to 53 passes, as 53 >= 50 and 51 <= 52; one from 52.5 to 53
    // fails, as 52.5 is above 52. A null bound drops the row too, because a comparison with NULL
    // is never true in SQL.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"health_and_safety_schema\" "
               "INNER JOIN \"location_schema\" "
               "ON \"location_schema\".\"id\" = \"health_and_safety_schema\".\"location_id\" "
               "WHERE \"location_schema\".\"lat\" IS NOT NULL "
               "AND \"location_schema\".\"long\" IS NOT NULL "
               "AND \"location_schema\".\"geometry\" IS NOT NULL "
               "AND \"location_schema\".\"lat_max\" >= ? "
               "AND \"location_schema\".\"lat_min\" <= ? "
               "AND \"location_schema\".\"long_max\" >= ? "
               "AND \"location_schema\".\"long_min\" <= ? "
               "AND \"health_and_safety_schema\".\"is_active\" = 1 "
               "AND \"location_schema\".\"erp_instance_id\" = ? "
               "AND \"health_and_safety_schema\".\"erp_instance_id\" = ?");
}

}  // namespace

const QString& HealthAndSafetyBusinessDataAccess::extentStatement() {
    static const QString statement = healthAndSafetyExtentStatement();
    return statement;
}

QCoro::Task<std::vector<HealthAndSafetyWithLocation>>
HealthAndSafetyBusinessDataAccess::getDataByExtent(GeometryExtent extent,
                                                   std::int64_t erpInstanceId) const {
    SqlArguments arguments{SqlValue(extent.minLat),  SqlValue(extent.maxLat),
                           SqlValue(extent.minLong), SqlValue(extent.maxLong),
                           SqlValue(erpInstanceId),  SqlValue(erpInstanceId)};
    const SqlRows rows = co_await database().select(extentStatement(), std::move(arguments));
    std::vector<HealthAndSafetyWithLocation> joined;
    joined.reserve(rows.size());
    for (const SqlRow& row : rows) {
        // Both tables have an erp_instance_id column, so each read is told which table's columns
        // to take from the joined row.
        joined.push_back({DB_HealthAndSafety::read(row, kHealthAndSafetyTable),
                          DB_Location::read(row, kHealthAndSafetyLocationTable)});
    }
    co_return joined;
}

}  // namespace tarnwell
