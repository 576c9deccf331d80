#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "core/domain/models/geometry_extent.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "models/health_and_safety_with_location.h"

namespace tarnwell {

// The health-and-safety dataset's tables in the application's database, and the records the
// map draws. Holds nothing: every instance behaves alike.
class HealthAndSafetyBusinessDataAccess
    : public BusinessDataAccess<DB_HealthAndSafety, DB_StagingHealthAndSafety> {
public:
    DatasetName datasetName() const override { return DatasetName::healthAndSafety; }
    const PrimaryTable& primaryTable() const override { return DB::health_and_safety(); }
    const StagingTable& stagingTable() const override { return DB::staging_health_and_safety(); }

    // The active records of the ERP instance whose location, of the same instance, has a
    // position and a geometry and a box that meets the extent (edges included), with that
    // location, in the database's order. The location's own flag plays no part. Database errors
    // reach the caller.
    [[nodiscard]] QCoro::Task<std::vector<HealthAndSafetyWithLocation>> getDataByExtent(
        GeometryExtent extent, std::int64_t erpInstanceId) const;

    // The statement of getDataByExtent; its arguments are the extent's minimum latitude,
    // maximum latitude, minimum longitude and maximum longitude, then the ERP instance id twice.
    static const QString& extentStatement();
};

}  // namespace tarnwell
