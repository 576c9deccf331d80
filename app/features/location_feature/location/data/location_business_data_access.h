#pragma once

#include <QCoroTask>
#include <cstdint>
#include <optional>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class LocationBusinessDataAccess : public BusinessDataAccess<DB_Location, DB_StagingLocation> {
public:
    DatasetName datasetName() const override { return DatasetName::location; }
    const PrimaryTable& primaryTable() const override { return DB::location(); }
    const StagingTable& stagingTable() const override { return DB::staging_location(); }

    // The active live row of the id in the ERP instance, or none.
    [[nodiscard]] QCoro::Task<std::optional<DB_Location>> getLocationById(
        std::int64_t locationId, std::int64_t erpInstanceId) const;
};

}  // namespace tarnwell
