#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class RegisterBusinessDataAccess : public BusinessDataAccess<DB_Register, DB_StagingRegister> {
public:
    DatasetName datasetName() const override { return DatasetName::register_; }
    const PrimaryTable& primaryTable() const override { return DB::register_(); }
    const StagingTable& stagingTable() const override { return DB::staging_register(); }
};

}  // namespace tarnwell
