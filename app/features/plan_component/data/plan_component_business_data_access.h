#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// One row of the plan-component lookup: the plan component and its type.
struct PlanComponentLookupRow {
    DB_PlanComponent planComponent;
    DB_PlanComponentType type;
};

// The plan-components dataset's tables in the application's database, and the plan-component
// query of the forms' lookups. Holds nothing: every instance behaves alike.
class PlanComponentBusinessDataAccess
    : public BusinessDataAccess<DB_PlanComponent, DB_StagingPlanComponent> {
public:
    DatasetName datasetName() const override { return DatasetName::planComponent; }
    const PrimaryTable& primaryTable() const override { return DB::plan_component(); }
    const StagingTable& stagingTable() const override { return DB::staging_plan_component(); }

    // The active plan components of the ERP instance whose type is active in that instance
    // and whose name or code contains the text, both sides lower-cased for all of Unicode; "%"
    // and "_" in the text act as wildcards. No order and no limit. A database error fails the
    // task.
    [[nodiscard]] QCoro::Task<std::vector<PlanComponentLookupRow>> lookupPlanComponents(
        QString text, std::int64_t erpInstanceId) const;
};

}  // namespace tarnwell
