#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The plan-components dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class PlanComponentBusinessDataAccess
    : public BusinessDataAccess<DB_PlanComponent, DB_StagingPlanComponent> {
public:
    DatasetName datasetName() const override { return DatasetName::planComponent; }
    const PrimaryTable& primaryTable() const override { return DB::plan_component(); }
    const StagingTable& stagingTable() const override { return DB::staging_plan_component(); }
};

}  // namespace tarnwell
