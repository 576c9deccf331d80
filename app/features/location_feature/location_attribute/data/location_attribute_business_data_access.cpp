/*
 * Reads the attributes of one location with a single joined query. The statement selects the
 * columns of three tables under their table names, and the read then splits each result row into
 * three typed records by the same names. The order of the placeholders in the statement and of the
 * arguments in the read must be changed together.
 */
#include "location_attribute_business_data_access.h"

#include <QStringList>

#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

namespace {

// The inner joins drop an attribute whose value type definition has no type attribute for the
// location's type, and repeat one that has several: two matches give two rows. Only the attribute
// itself is tested for being active.
QString attributesStatement() {
    // All three tables have a column such as erp_instance_id, so the columns need their table
    // prefix to stay apart in one row.
    const QStringList columns{$LocationAttributeSchemaTable::declaration().prefixedColumns(),
                              $LocationTypeAttributeSchemaTable::declaration().prefixedColumns(),
                              $LocationSchemaTable::declaration().prefixedColumns()};
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"location_attribute_schema\" "
               "INNER JOIN \"location_type_attribute_schema\" "
               "ON \"location_attribute_schema\".\"value_type_definition_id\" "
               "= \"location_type_attribute_schema\".\"value_type_definition_id\" "
               "INNER JOIN \"location_schema\" "
               "ON \"location_attribute_schema\".\"location_id\" = \"location_schema\".\"id\" "
               "AND \"location_type_attribute_schema\".\"location_type_id\" "
               "= \"location_schema\".\"location_type_id\" "
               "WHERE \"location_attribute_schema\".\"location_id\" = ? "
               "AND \"location_attribute_schema\".\"is_active\" = 1 "
               "AND \"location_schema\".\"erp_instance_id\" = ? "
               "AND \"location_type_attribute_schema\".\"erp_instance_id\" = ? "
               "AND \"location_attribute_schema\".\"erp_instance_id\" = ? "
               "ORDER BY \"location_type_attribute_schema\".\"display_order\" ASC");
}

}  // namespace

QCoro::Task<std::vector<LocationAttributeJoinedRow>>
LocationAttributeBusinessDataAccess::getAttributesByLocationId(std::int64_t locationId) const {
    SqlArguments arguments{SqlValue(locationId)};
    // Adds the ERP instance once for each joined table. For location 42 in instance 3 the
    // arguments are 42, 3, 3, 3, matching the four placeholders.
    for (int table = 0; table < 3; ++table) {
        arguments.push_back(SqlValue(business_data_service::currentErpInstanceId()));
    }
    const SqlRows rows = co_await database().select(attributesStatement(), std::move(arguments));
    std::vector<LocationAttributeJoinedRow> joined;
    joined.reserve(rows.size());
    for (const SqlRow& row : rows) {
        joined.push_back({
            DB_LocationAttribute::read(row, QStringLiteral("location_attribute_schema")),
            DB_LocationTypeAttribute::read(row, QStringLiteral("location_type_attribute_schema")),
            DB_Location::read(row, QStringLiteral("location_schema")),
        });
    }
    co_return joined;
}

}  // namespace tarnwell
