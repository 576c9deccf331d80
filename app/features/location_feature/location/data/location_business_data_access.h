#pragma once

#include <QCoroTask>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "core/domain/models/geometry_extent.h"
#include "core/utils/date_time.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// One line of the location reads: the location and its location type.
struct LocationWithType {
    DB_Location location;
    DB_LocationType type;
};

// How the read by extent finds its candidates.
enum class LocationExtentPlan {
    // The connection's R*Tree of the bounding boxes (LocationBoundingBoxIndex); the single-column
    // indexes when the loaded library has no R*Tree.
    spatialIndex,
    // The single-column indexes of the bounding-box columns, as the planner picks one.
    columnIndexes,
    // Every row read (NOT INDEXED): the yardstick of the benchmark.
    fullScan,
};

// The location dataset's tables in the application's database, and the map's reads of its live
// rows. Holds only its clock and plan: instances with the same ones behave alike.
class LocationBusinessDataAccess : public BusinessDataAccess<DB_Location, DB_StagingLocation> {
public:
    using Clock = std::function<DateTime()>;

    explicit LocationBusinessDataAccess(Clock clock = &DateTime::now,
                                        LocationExtentPlan plan = LocationExtentPlan::spatialIndex)
        : clock_(std::move(clock)), plan_(plan) {}

    DatasetName datasetName() const override { return DatasetName::location; }
    const PrimaryTable& primaryTable() const override { return DB::location(); }
    const StagingTable& stagingTable() const override { return DB::staging_location(); }

    // A swap rewrites most rows: the R*Tree goes, and the next read fills it once, which costs
    // less than its triggers' work for every row. A swap rolled back brings it back.
    [[nodiscard]] QCoro::Task<void> prepareLiveTableWrite(IQueryExecutor& executor) const override;

    // The active live row of the id in the ERP instance, or none.
    [[nodiscard]] QCoro::Task<std::optional<DB_Location>> getLocationById(
        std::int64_t locationId, std::int64_t erpInstanceId) const;

    // The active locations of the ERP instance with lat, long and geometry, of an active type of
    // the same ERP instance among the type ids, whose bounding box meets the extent (edges
    // included; a box with a column unset never does) and that are open today: an open date no
    // later and a close date no earlier than the start of today in local time, by the clock,
    // each where set. Every plan gives the same rows; no order. Any error goes to the crash
    // reporter and the debug log and gives an empty list.
    [[nodiscard]] QCoro::Task<std::vector<LocationWithType>> getLocationsByExtent(
        std::vector<std::int64_t> locationTypeIds, std::int64_t erpInstanceId,
        GeometryExtent extent) const;

    // The same locations of the ids whatever their box or dates, each once; no order. Errors
    // as for the read by extent.
    [[nodiscard]] QCoro::Task<std::vector<LocationWithType>> getLocationsById(
        std::vector<std::int64_t> locationIds, std::int64_t erpInstanceId) const;

    // The statement of the read by extent on the plan, for a look at its query plan.
    static const QString& extentStatement(LocationExtentPlan plan);

private:
    [[nodiscard]] QCoro::Task<SqlRows> selectByExtent(SqlArguments arguments) const;
    // The unit of a day start as stored: whole seconds.
    SqlValue dayStart() const;

    Clock clock_;
    LocationExtentPlan plan_;
};

}  // namespace tarnwell
