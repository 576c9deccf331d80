#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The properties dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class PropertyBusinessDataAccess : public BusinessDataAccess<DB_Property, DB_StagingProperty> {
public:
    DatasetName datasetName() const override { return DatasetName::property; }
    const PrimaryTable& primaryTable() const override { return DB::property(); }
    const StagingTable& stagingTable() const override { return DB::staging_property(); }
};

}  // namespace tarnwell
