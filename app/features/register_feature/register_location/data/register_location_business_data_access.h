#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-locations dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class RegisterLocationBusinessDataAccess
    : public BusinessDataAccess<DB_RegisterLocation, DB_StagingRegisterLocation> {
public:
    DatasetName datasetName() const override { return DatasetName::registerLocation; }
    const PrimaryTable& primaryTable() const override { return DB::register_location(); }
    const StagingTable& stagingTable() const override { return DB::staging_register_location(); }
};

}  // namespace tarnwell
