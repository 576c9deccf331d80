#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The plan-component-types dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class PlanComponentTypeBusinessDataAccess
    : public BusinessDataAccess<DB_PlanComponentType, DB_StagingPlanComponentType> {
public:
    DatasetName datasetName() const override { return DatasetName::planComponentType; }
    const PrimaryTable& primaryTable() const override { return DB::plan_component_type(); }
    const StagingTable& stagingTable() const override { return DB::staging_plan_component_type(); }
};

}  // namespace tarnwell
