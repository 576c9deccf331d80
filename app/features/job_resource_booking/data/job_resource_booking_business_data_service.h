#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/job_resource_booking/domain/i_job_resource_booking_business_data_service.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The resource bookings dataset on the download engine, at the path "job-resource-bookings".
class JobResourceBookingBusinessDataService final
    : public ReferenceBusinessDataService<JobResourceBookingModel, DB_JobResourceBooking,
                                          DB_StagingJobResourceBooking>,
      public IJobResourceBookingBusinessDataService {
public:
    static inline const QString kPath = QStringLiteral("job-resource-bookings");

    JobResourceBookingBusinessDataService(std::shared_ptr<const DataAccess> access,
                                          std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override {
        return ReferenceBusinessDataService::attemptDownload();
    }

    // The lists as JSON text, a null list as NULL; the ERP instance is the stored
    // registration's, none stored throws.
    StagingValues toStagingUpdateCompanion(const JobResourceBookingModel& model) const override;
};

}  // namespace tarnwell
