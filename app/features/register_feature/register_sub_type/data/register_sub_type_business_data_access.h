#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-sub-types dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class RegisterSubTypeBusinessDataAccess
    : public BusinessDataAccess<DB_RegisterSubType, DB_StagingRegisterSubType> {
public:
    DatasetName datasetName() const override { return DatasetName::registerSubType; }
    const PrimaryTable& primaryTable() const override { return DB::register_sub_type(); }
    const StagingTable& stagingTable() const override { return DB::staging_register_sub_type(); }
};

}  // namespace tarnwell
