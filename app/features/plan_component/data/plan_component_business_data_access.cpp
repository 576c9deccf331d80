/*
 * Searches the active plan components of one ERP instance by name or code, joined to their active
 * types. The statement builder fixes the columns and the placeholders; the coroutine binds its two
 * values in the same order, then splits each joined row back into its two records by table name.
 */
#include "plan_component_business_data_access.h"

#include <QStringList>

#include "features/data_synchronisation_management/data/lookup_search_pattern.h"

namespace tarnwell {

namespace {

// ?1, the ERP instance, and ?2, the LIKE pattern, stand twice each, so two arguments fill four
// places. The inner join drops a component whose type id is null or whose type is inactive.
QString planComponentLookupStatement() {
    const QStringList columns{$PlanComponentSchemaTable::declaration().prefixedColumns(),
                              $PlanComponentTypeSchemaTable::declaration().prefixedColumns()};
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"plan_component_schema\" "
               "INNER JOIN \"plan_component_type_schema\" "
               "ON \"plan_component_type_schema\".\"id\" = "
               "\"plan_component_schema\".\"plan_component_type_id\" "
               "AND \"plan_component_type_schema\".\"is_active\" = 1 "
               "AND \"plan_component_type_schema\".\"erp_instance_id\" = ?1 "
               "WHERE \"plan_component_schema\".\"erp_instance_id\" = ?1 "
               "AND \"plan_component_schema\".\"is_active\" = 1 "
               "AND (unicode_lower(\"plan_component_schema\".\"name\") LIKE ?2 "
               "OR unicode_lower(\"plan_component_schema\".\"code\") LIKE ?2)");
}

}  // namespace

QCoro::Task<std::vector<PlanComponentLookupRow>>
PlanComponentBusinessDataAccess::lookupPlanComponents(QString text,
                                                      std::int64_t erpInstanceId) const {
    // The order must follow ?1 and ?2 of the statement.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(lookupSearchPattern(text))};
    const SqlRows rows =
        co_await database().select(planComponentLookupStatement(), std::move(arguments));
    std::vector<PlanComponentLookupRow> found;
    found.reserve(rows.size());
    for (const SqlRow& row : rows) {
        found.push_back({
            DB_PlanComponent::read(row, QStringLiteral("plan_component_schema")),
            DB_PlanComponentType::read(row, QStringLiteral("plan_component_type_schema")),
        });
    }
    co_return found;
}

}  // namespace tarnwell
