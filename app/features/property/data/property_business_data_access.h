#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "features/location_feature/location/data/location_business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// One line of the property reads: the property and the location that carries its outline.
struct PropertyWithLocation {
    DB_Property property;
    DB_Location location;
};

// The properties dataset's tables in the application's database, and the map's reads of live
// properties. Holds only its plan: instances with the same one behave alike.
class PropertyBusinessDataAccess : public BusinessDataAccess<DB_Property, DB_StagingProperty> {
public:
    // Of the location plans, the R*Tree and the column indexes; a full scan reads as the latter.
    explicit PropertyBusinessDataAccess(LocationExtentPlan plan = LocationExtentPlan::spatialIndex)
        : plan_(plan) {}

    DatasetName datasetName() const override { return DatasetName::property; }
    const PrimaryTable& primaryTable() const override { return DB::property(); }
    const StagingTable& stagingTable() const override { return DB::staging_property(); }

    // The active properties of the ERP instance whose location of the same ERP instance has
    // lat, long and geometry and a box that meets the extent, edges included; the location
    // need not be active. Both plans give the same rows; no order. Errors reach the caller.
    [[nodiscard]] QCoro::Task<std::vector<PropertyWithLocation>> getPropertyByExtent(
        std::int64_t erpInstanceId, double maxLat, double maxLong, double minLat,
        double minLong) const;

    // The active property of the id with its active location, both of the ERP instance. No
    // such row throws StateError; errors reach the caller.
    [[nodiscard]] QCoro::Task<PropertyWithLocation> getById(std::int64_t erpInstanceId,
                                                            std::int64_t id) const;

    // The statement of the read by extent on the plan, for a look at its query plan.
    static const QString& extentStatement(LocationExtentPlan plan);

private:
    LocationExtentPlan plan_;
};

}  // namespace tarnwell
