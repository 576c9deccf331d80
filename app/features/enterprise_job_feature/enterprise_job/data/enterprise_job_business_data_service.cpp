/*
 * Passes the reads of an enterprise job's details to the service's own data access, and turns
 * booking rows into models in display order on the way back.
 */
#include "enterprise_job_business_data_service.h"

namespace tarnwell {

QCoro::Task<void> EnterpriseJobBusinessDataService::populateEnterpriseJobData(
    EnterpriseJobMapLocationModel& model) {
    // The matched row is dropped, so the caller can tell a missing job only by the model's unset
    // fields.
    co_await access_->populateEnterpriseJobData(model);
}

QCoro::Task<std::vector<ContactWithTypeModel>>
EnterpriseJobBusinessDataService::getContactsByEnterpriseJobId(std::int64_t enterpriseJobId) {
    // Awaited inside a coroutine, so even an error thrown while the access prepares its query ends
    // up in the returned task, where contactsOrNoneReported can meet it.
    std::vector<ContactWithTypeModel> contacts =
        co_await access_->getContactsByEnterpriseJobId(enterpriseJobId);
    co_return contacts;
}

QCoro::Task<std::vector<JobResourceBookingModel>>
EnterpriseJobBusinessDataService::getResourceBookingsByEnterpriseJobId(
    std::int64_t enterpriseJobId) {
    const std::vector<DB_JobResourceBooking> rows =
        co_await access_->getResourceBookingsByEnterpriseJobId(enterpriseJobId);
    co_return JobResourceBookingModel::inDisplayOrder(rows);
}

}  // namespace tarnwell
