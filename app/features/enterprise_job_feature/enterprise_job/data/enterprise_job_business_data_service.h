#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <vector>

#include "enterprise_job_business_data_access.h"
#include "enterprise_job_dataset.h"
#include "features/enterprise_job_feature/data/enterprise_job_dataset_service.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell {

// The enterprise jobs dataset on the download engine, and the reads of an enterprise job's
// details through its own data access. The access and the client must outlive every task.
class EnterpriseJobBusinessDataService final
    : public EnterpriseJobDatasetService<EnterpriseJobDataset> {
public:
    EnterpriseJobBusinessDataService(std::shared_ptr<const EnterpriseJobBusinessDataAccess> access,
                                     std::shared_ptr<RestApiClient> restApi)
        : EnterpriseJobDatasetService(access, std::move(restApi)), access_(std::move(access)) {}

    // The model must outlive the task; with no enterprise job for its link nothing is set.
    [[nodiscard]] QCoro::Task<void> populateEnterpriseJobData(EnterpriseJobMapLocationModel& model);
    // The access's list unchanged.
    [[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> getContactsByEnterpriseJobId(
        std::int64_t enterpriseJobId);
    // The active bookings in display order. A stored survey text that does not read throws.
    [[nodiscard]] QCoro::Task<std::vector<JobResourceBookingModel>>
    getResourceBookingsByEnterpriseJobId(std::int64_t enterpriseJobId);

private:
    std::shared_ptr<const EnterpriseJobBusinessDataAccess> access_;
};

}  // namespace tarnwell
