#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-groups dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class RegisterGroupBusinessDataAccess
    : public BusinessDataAccess<DB_RegisterGroup, DB_StagingRegisterGroup> {
public:
    DatasetName datasetName() const override { return DatasetName::registerGroup; }
    const PrimaryTable& primaryTable() const override { return DB::register_group(); }
    const StagingTable& stagingTable() const override { return DB::staging_register_group(); }
};

}  // namespace tarnwell
