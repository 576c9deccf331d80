/*
 * Builds the SQL of the location reads and runs it on the application's database. The statements
 * of the read by extent share their columns and conditions and differ in how SQLite finds the
 * candidates, so one list of seven arguments serves each plan. Lists of ids travel as a single
 * JSON text, which keeps the statement texts constant however long the list is. The two reads of
 * joined rows report their errors and give an empty list, while the read of a single location lets
 * its errors through.
 */
#include "location_business_data_access.h"

#include <QDebug>
#include <QStringList>
#include <exception>
#include <memory>

#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/utils/crash_reporter.h"
#include "features/location_feature/location/data/location_bounding_box_index.h"

namespace tarnwell {

namespace {

// Tells DB_Location::read which of a joined row's columns are the location's: both tables have
// columns such as "id" and "is_active".
const QString kLocationTable = QStringLiteral("location_schema");

// The arguments of the read by extent: ?1 to ?4 the extent (minLat, maxLat, minLong, maxLong,
// as the R*Tree's test takes them), ?5 the ERP instance, ?6 the type ids as a JSON list, ?7
// the day start.
QString locationColumns() {
    // The text ends without a space, so the FROM text put behind it must bring its own.
    const QStringList columns{$LocationSchemaTable::declaration().prefixedColumns(),
                              $LocationTypeSchemaTable::declaration().prefixedColumns()};
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

// The erpInstance argument is spliced into the SQL, so pass a placeholder such as "?5", not a
// value. As an inner join it also drops locations whose type is missing, inactive or of another
// ERP instance.
QString typeJoin(const QString& join, const QString& erpInstance) {
    return join
           + QStringLiteral(
               " \"location_type_schema\" "
               "ON \"location_type_schema\".\"id\" = \"location_schema\".\"location_type_id\" "
               "AND \"location_type_schema\".\"erp_instance_id\" = ")
           + erpInstance + QStringLiteral(" AND \"location_type_schema\".\"is_active\" = 1 ");
}

// Ends in a space because the conditions appended to it start with AND.
const QString kDrawable = QStringLiteral(
    "\"location_schema\".\"lat\" IS NOT NULL AND \"location_schema\".\"long\" IS NOT NULL "
    "AND \"location_schema\".\"geometry\" IS NOT NULL AND \"location_schema\".\"is_active\" = 1 ");

// The location's own box, tested again behind the R*Tree: its 32-bit boxes are rounded outward.
const QString kExtentConditions = QStringLiteral(
    "AND \"location_schema\".\"lat_max\" >= ?1 AND \"location_schema\".\"lat_min\" <= ?2 "
    "AND \"location_schema\".\"long_max\" >= ?3 AND \"location_schema\".\"long_min\" <= ?4 "
    "AND \"location_schema\".\"erp_instance_id\" = ?5 "
    "AND \"location_schema\".\"location_type_id\" IN (SELECT value FROM json_each(?6)) "
    "AND (\"location_schema\".\"open_date\" IS NULL OR \"location_schema\".\"open_date\" <= ?7) "
    "AND (\"location_schema\".\"close_date\" IS NULL "
    "OR \"location_schema\".\"close_date\" >= ?7)");

QString extentStatementText(LocationExtentPlan plan) {
    const QString where = QStringLiteral("WHERE ");
    switch (plan) {
        case LocationExtentPlan::spatialIndex:
            // SQLite does not reorder the tables of a CROSS JOIN, so the type is looked up per
            // candidate and cannot become the outer loop. The overlap test and the location's own
            // box test both use ?1 to ?4; numbered parameters may repeat, so each value is bound
            // once.
            return locationColumns() + LocationBoundingBoxIndex::fromClause()
                   + typeJoin(QStringLiteral("CROSS JOIN"), QStringLiteral("?5")) + where
                   + LocationBoundingBoxIndex::overlapCondition() + QStringLiteral(" AND ")
                   + kDrawable + kExtentConditions;
        case LocationExtentPlan::columnIndexes:
            return locationColumns() + QStringLiteral(" FROM \"location_schema\" ")
                   + typeJoin(QStringLiteral("INNER JOIN"), QStringLiteral("?5")) + where
                   + kDrawable + kExtentConditions;
        case LocationExtentPlan::fullScan:
            // NOT INDEXED applies to the location table alone; the type table may still be reached
            // through an index.
            return locationColumns() + QStringLiteral(" FROM \"location_schema\" NOT INDEXED ")
                   + typeJoin(QStringLiteral("INNER JOIN"), QStringLiteral("?5")) + where
                   + kDrawable + kExtentConditions;
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new plan has no statement.
    return {};
}

// ?1 the ids as a JSON list, ?2 the ERP instance.
const QString& idsStatement() {
    // Built on the first call and kept, so the returned reference stays valid. IN tests
    // membership: an id listed twice does not double its row.
    static const QString statement =
        locationColumns() + QStringLiteral(" FROM \"location_schema\" ")
        + typeJoin(QStringLiteral("INNER JOIN"), QStringLiteral("?2")) + QStringLiteral("WHERE ")
        + kDrawable
        + QStringLiteral(
            "AND \"location_schema\".\"erp_instance_id\" = ?2 "
            "AND \"location_schema\".\"id\" IN (SELECT value FROM json_each(?1))");
    return statement;
}

// The values 7 and 12 give "[7,12]". No values give "[]", from which json_each yields no rows, so
// the IN test matches nothing.
SqlValue jsonList(const std::vector<std::int64_t>& values) {
    QStringList texts;
    for (const std::int64_t value : values) {
        texts << QString::number(value);
    }
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Each row is read twice, once per table name. What a reader throws passes through to the caller's
// catch.
std::vector<LocationWithType> joinedRowsOf(const SqlRows& rows) {
    std::vector<LocationWithType> joined;
    joined.reserve(rows.size());
    for (const SqlRow& row : rows) {
        joined.push_back(
            {DB_Location::read(row, kLocationTable),
             DB_LocationType::read(row, $LocationTypeSchemaTable::declaration().name)});
    }
    return joined;
}

// Must stay a plain function: it is called from catch handlers, where C++ allows no co_await.
void reportFailedRead(const std::exception& error) {
    CrashReporter::recordException(error);
    qDebug().noquote() << "The location read failed:" << error.what();
}

}  // namespace

// Hands on the task of the drop without being a coroutine itself. The drop runs on the given
// executor, not on database(), so it belongs to the caller's transaction and is undone with it.
QCoro::Task<void> LocationBusinessDataAccess::prepareLiveTableWrite(
    IQueryExecutor& executor) const {
    return LocationBoundingBoxIndex::drop(executor);
}

QCoro::Task<std::optional<DB_Location>> LocationBusinessDataAccess::getLocationById(
    std::int64_t locationId, std::int64_t erpInstanceId) const {
    // The plain "?" marks are bound in order, so the location id must come first.
    SqlArguments arguments{SqlValue(locationId), SqlValue(erpInstanceId)};
    std::vector<DB_Location> rows = co_await primaryTable().select(
        database(), QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ? AND \"is_active\" = 1"),
        std::move(arguments));
    if (rows.empty()) {
        co_return std::nullopt;
    }
    co_return std::move(rows.front());
}

// The plan's value is the index into the array, so the entries must follow the order of the enum:
// columnIndexes is 1 and takes the second text. A new plan needs its entry here, or the index runs
// past the end.
const QString& LocationBusinessDataAccess::extentStatement(LocationExtentPlan plan) {
    static const QString statements[] = {extentStatementText(LocationExtentPlan::spatialIndex),
                                         extentStatementText(LocationExtentPlan::columnIndexes),
                                         extentStatementText(LocationExtentPlan::fullScan)};
    return statements[static_cast<int>(plan)];
}

// At 14:35 on the 3rd this gives local midnight of the 3rd. The service stores open and close
// dates as local midnights too, so a location that opens or closes today compares equal and passes
// both date tests for the whole day.
SqlValue LocationBusinessDataAccess::dayStart() const {
    const DateTime now = clock_().toLocal();
    return TypeMapping::toSql(DateTime::local(now.year(), now.month(), now.day()));
}

QCoro::Task<std::vector<LocationWithType>> LocationBusinessDataAccess::getLocationsByExtent(
    std::vector<std::int64_t> locationTypeIds, std::int64_t erpInstanceId,
    GeometryExtent extent) const {
    std::vector<LocationWithType> found;
    try {
        // The order fixes the meaning of ?1 to ?7. The box test crosses the edges: for latitudes
        // 10 to 20, a box from 18 to 25 meets the extent because 25 >= 10 and 18 <= 20.
        SqlArguments arguments{SqlValue(extent.minLat),
                               SqlValue(extent.maxLat),
                               SqlValue(extent.minLong),
                               SqlValue(extent.maxLong),
                               SqlValue(erpInstanceId),
                               jsonList(locationTypeIds),
                               dayStart()};
        const SqlRows rows = co_await selectByExtent(std::move(arguments));
        // Assigned only when every row has been converted, so one unreadable row gives an empty
        // list, not a partial one.
        found = joinedRowsOf(rows);
    } catch (const std::exception& error) {
        reportFailedRead(error);
        found.clear();
    }
    co_return found;
}

QCoro::Task<std::vector<LocationWithType>> LocationBusinessDataAccess::getLocationsById(
    std::vector<std::int64_t> locationIds, std::int64_t erpInstanceId) const {
    std::vector<LocationWithType> found;
    try {
        // The numbering differs from the read by extent: here the ids are ?1 and the ERP instance
        // is ?2.
        SqlArguments arguments{jsonList(locationIds), SqlValue(erpInstanceId)};
        const SqlRows rows = co_await database().select(idsStatement(), std::move(arguments));
        found = joinedRowsOf(rows);
    } catch (const std::exception& error) {
        reportFailedRead(error);
        found.clear();
    }
    co_return found;
}

// Only the spatial plan needs the R*Tree and the transaction that guards it; the other plans run
// as a single select.
QCoro::Task<SqlRows> LocationBusinessDataAccess::selectByExtent(SqlArguments arguments) const {
    if (plan_ != LocationExtentPlan::spatialIndex) {
        SqlRows rows = co_await database().select(extentStatement(plan_), std::move(arguments));
        co_return rows;
    }
    // Both statements go along because it is known only inside the transaction whether the R*Tree
    // stands. The same arguments fit either, as both number their parameters alike.
    SqlRows rows = co_await LocationBoundingBoxIndex::selectThroughIndex(
        database(), extentStatement(LocationExtentPlan::spatialIndex),
        extentStatement(LocationExtentPlan::columnIndexes), std::move(arguments));
    co_return rows;
}

}  // namespace tarnwell
