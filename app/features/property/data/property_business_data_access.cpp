/*
 * Reads active properties joined to their locations, by map extent or by id. The extent read has
 * two statements, one driven from the R*Tree and one without it; they share their conditions and
 * five placeholders, so one argument list serves either. The plan given at construction picks the
 * route, and both kinds of read split their joined rows through the same helper.
 */
#include "property_business_data_access.h"

#include <QStringList>

#include "core/error/state_error.h"
#include "features/location_feature/location/data/location_bounding_box_index.h"

namespace tarnwell {

namespace {

// The prefixes keep columns that both tables have, such as "id", apart, and propertyRowsOf reads
// them back by the same table names.
QString propertyReadColumns() {
    const QStringList columns{$PropertySchemaTable::declaration().prefixedColumns(),
                              $LocationSchemaTable::declaration().prefixedColumns()};
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

// ?1 to ?4 the extent as the R*Tree's test takes it (minLat, maxLat, minLong, maxLong), ?5 the
// ERP instance. The location's own box is tested behind the R*Tree too: its 32-bit boxes are
// rounded outward.
const QString kPropertyExtentConditions = QStringLiteral(
    "\"location_schema\".\"lat\" IS NOT NULL AND \"location_schema\".\"long\" IS NOT NULL "
    "AND \"location_schema\".\"geometry\" IS NOT NULL "
    "AND \"location_schema\".\"lat_max\" >= ?1 AND \"location_schema\".\"lat_min\" <= ?2 "
    "AND \"location_schema\".\"long_max\" >= ?3 AND \"location_schema\".\"long_min\" <= ?4 "
    "AND \"location_schema\".\"erp_instance_id\" = ?5 "
    "AND \"property_schema\".\"is_active\" = 1 "
    "AND \"property_schema\".\"erp_instance_id\" = ?5");

// The spaces at both ends separate this text from the clauses around it.
const QString kPropertyLocationJoin =
    QStringLiteral(" ON \"property_schema\".\"location_id\" = \"location_schema\".\"id\" ");

// A plan other than spatialIndex gets the second statement, so a full scan needs no text of its
// own.
QString propertyExtentStatementText(LocationExtentPlan plan) {
    // In SQLite, CROSS JOIN pins the table order, and INDEXED BY makes the statement fail when the
    // named index is missing. Renaming or dropping property_location therefore breaks this branch.
    if (plan == LocationExtentPlan::spatialIndex) {
        // Driven from the R*Tree, then each location's properties through property_location.
        return propertyReadColumns() + LocationBoundingBoxIndex::fromClause()
               + QStringLiteral("CROSS JOIN \"property_schema\" INDEXED BY \"property_location\"")
               + kPropertyLocationJoin + QStringLiteral("WHERE ")
               + LocationBoundingBoxIndex::overlapCondition() + QStringLiteral(" AND ")
               + kPropertyExtentConditions;
    }
    // With neither a pinned order nor a named index, the planner chooses its own route; the shared
    // conditions alone decide the rows.
    return propertyReadColumns()
           + QStringLiteral(" FROM \"location_schema\" INNER JOIN \"property_schema\"")
           + kPropertyLocationJoin + QStringLiteral("WHERE ") + kPropertyExtentConditions;
}

// ?1 the ERP instance, ?2 the property's id.
const QString& propertyByIdStatement() {
    static const QString statement = propertyReadColumns()
                                     + QStringLiteral(" FROM \"property_schema\" INNER JOIN")
                                     + QStringLiteral(
                                         " \"location_schema\" ON \"location_schema\".\"id\" = "
                                         "\"property_schema\".\"location_id\" "
                                         "WHERE \"property_schema\".\"id\" = ?2 "
                                         "AND \"property_schema\".\"erp_instance_id\" = ?1 "
                                         "AND \"property_schema\".\"is_active\" = 1 "
                                         "AND \"location_schema\".\"erp_instance_id\" = ?1 "
                                         "AND \"location_schema\".\"is_active\" = 1");
    return statement;
}

std::vector<PropertyWithLocation> propertyRowsOf(const SqlRows& rows) {
    std::vector<PropertyWithLocation> joined;
    joined.reserve(rows.size());
    for (const SqlRow& row : rows) {
        joined.push_back({DB_Property::read(row, QStringLiteral("property_schema")),
                          DB_Location::read(row, QStringLiteral("location_schema"))});
    }
    return joined;
}

}  // namespace

// Both texts are built once, on the first call, and the returned reference stays valid from then
// on.
const QString& PropertyBusinessDataAccess::extentStatement(LocationExtentPlan plan) {
    static const QString spatial = propertyExtentStatementText(LocationExtentPlan::spatialIndex);
    static const QString plain = propertyExtentStatementText(LocationExtentPlan::columnIndexes);
    return plan == LocationExtentPlan::spatialIndex ? spatial : plain;
}

QCoro::Task<std::vector<PropertyWithLocation>> PropertyBusinessDataAccess::getPropertyByExtent(
    std::int64_t erpInstanceId, double maxLat, double maxLong, double minLat,
    double minLong) const {
    // The parameters come with the maxima first, but the placeholders want minimum before maximum
    // for each axis. A call with maxLat 20, maxLong 6, minLat 10 and minLong 4 binds 10, 20, 4, 6.
    // A location of latitude 18 to 25 then passes on that axis, as 25 >= 10 and 18 <= 20; one of
    // 21 to 25 fails, as 21 > 20.
    SqlArguments arguments{SqlValue(minLat), SqlValue(maxLat), SqlValue(minLong), SqlValue(maxLong),
                           SqlValue(erpInstanceId)};
    if (plan_ != LocationExtentPlan::spatialIndex) {
        const SqlRows rows =
            co_await database().select(extentStatement(plan_), std::move(arguments));
        co_return propertyRowsOf(rows);
    }
    // Both statements go in with a single argument list, which works because ?1 to ?5 mean the
    // same in each. A change to the placeholders of one must be made in the other.
    const SqlRows rows = co_await LocationBoundingBoxIndex::selectThroughIndex(
        database(), extentStatement(LocationExtentPlan::spatialIndex),
        extentStatement(LocationExtentPlan::columnIndexes), std::move(arguments));
    co_return propertyRowsOf(rows);
}

QCoro::Task<PropertyWithLocation> PropertyBusinessDataAccess::getById(std::int64_t erpInstanceId,
                                                                      std::int64_t id) const {
    // Both values are 64-bit integers, so swapping them would compile and quietly look up the
    // wrong row.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(id)};
    const SqlRows rows = co_await database().select(propertyByIdStatement(), std::move(arguments));
    std::vector<PropertyWithLocation> found = propertyRowsOf(rows);
    // Exactly one row is accepted: none gives kNoElement, two or more "Too many elements". The
    // check must come before front(), which is undefined on an empty vector.
    if (found.size() != 1) {
        throw StateError(found.empty() ? StateError::kNoElement : "Too many elements");
    }
    co_return std::move(found.front());
}

}  // namespace tarnwell
