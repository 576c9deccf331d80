#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-external-renderers dataset's tables in the application's database. Holds nothing:
// every instance behaves alike.
class LocationExternalRendererBusinessDataAccess
    : public BusinessDataAccess<DB_LocationExternalRenderer, DB_StagingLocationExternalRenderer> {
public:
    DatasetName datasetName() const override { return DatasetName::locationExternalRenderer; }
    const PrimaryTable& primaryTable() const override { return DB::locationExternalRenderer(); }
    const StagingTable& stagingTable() const override {
        return DB::staging_locationExternalRenderer();
    }
};

}  // namespace tarnwell
