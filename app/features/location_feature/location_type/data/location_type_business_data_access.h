#pragma once

#include <QCoroTask>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-type dataset's tables in the application's database. Holds nothing: every instance
// behaves alike.
class LocationTypeBusinessDataAccess
    : public BusinessDataAccess<DB_LocationType, DB_StagingLocationType> {
public:
    DatasetName datasetName() const override { return DatasetName::locationType; }
    const PrimaryTable& primaryTable() const override { return DB::location_type(); }
    const StagingTable& stagingTable() const override { return DB::staging_locationType(); }

    // The active live rows of the stored registration's ERP instance, in the table's order;
    // none stored fails the task before any query runs.
    [[nodiscard]] QCoro::Task<std::vector<DB_LocationType>> getActiveLocationTypes() const;
    // Whether the active type of the id in the stored registration's ERP instance lets the
    // user ask for an update of its locations. No such type (missing, inactive or of another
    // instance) throws StateError, and no stored ERP instance std::logic_error: neither is
    // an answer of false.
    [[nodiscard]] QCoro::Task<bool> supportRequestForChange(std::int64_t locationTypeId) const;
};

}  // namespace tarnwell
