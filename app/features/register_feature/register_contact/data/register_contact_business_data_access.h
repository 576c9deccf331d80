#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The register-contacts dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class RegisterContactBusinessDataAccess
    : public BusinessDataAccess<DB_RegisterContact, DB_StagingRegisterContact> {
public:
    DatasetName datasetName() const override { return DatasetName::registerContact; }
    const PrimaryTable& primaryTable() const override { return DB::register_contact(); }
    const StagingTable& stagingTable() const override { return DB::staging_register_contact(); }
};

}  // namespace tarnwell
