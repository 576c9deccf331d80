#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// One row of the attributes of a location: the attribute, the type attribute that names it and
// the location.
struct LocationAttributeJoinedRow {
    DB_LocationAttribute locationAttribute;
    DB_LocationTypeAttribute locationTypeAttribute;
    DB_Location location;
};

// The location-attributes dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class LocationAttributeBusinessDataAccess
    : public BusinessDataAccess<DB_LocationAttribute, DB_StagingLocationAttribute> {
public:
    DatasetName datasetName() const override { return DatasetName::locationAttribute; }
    const PrimaryTable& primaryTable() const override { return DB::locationAttribute(); }
    const StagingTable& stagingTable() const override { return DB::staging_locationAttribute(); }

    // The active attributes of the location, each once per type attribute of its location's type
    // with the same value type definition, by display order; everything in the stored
    // registration's ERP instance, none stored fails the task before any query runs.
    [[nodiscard]] QCoro::Task<std::vector<LocationAttributeJoinedRow>> getAttributesByLocationId(
        std::int64_t locationId) const;
};

}  // namespace tarnwell
