#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The resource bookings dataset's tables in the application's database. Holds nothing: every
// instance behaves alike.
class JobResourceBookingBusinessDataAccess final
    : public BusinessDataAccess<DB_JobResourceBooking, DB_StagingJobResourceBooking> {
public:
    DatasetName datasetName() const override { return DatasetName::jobResourceBooking; }
    const PrimaryTable& primaryTable() const override { return DB::jobResourceBooking(); }
    const StagingTable& stagingTable() const override { return DB::staging_JobResourceBooking(); }
};

}  // namespace tarnwell
