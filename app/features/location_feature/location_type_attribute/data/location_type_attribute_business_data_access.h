#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-type-attributes dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class LocationTypeAttributeBusinessDataAccess
    : public BusinessDataAccess<DB_LocationTypeAttribute, DB_StagingLocationTypeAttribute> {
public:
    DatasetName datasetName() const override { return DatasetName::locationTypeAttribute; }
    const PrimaryTable& primaryTable() const override { return DB::locationTypeAttribute(); }
    const StagingTable& stagingTable() const override {
        return DB::staging_locationTypeAttribute();
    }
};

}  // namespace tarnwell
