#include "enterprise_job_business_data_service.h"

#include <algorithm>

namespace tarnwell {

QCoro::Task<void> EnterpriseJobBusinessDataService::populateEnterpriseJobData(
    EnterpriseJobMapLocationModel& model) {
    co_await access_->populateEnterpriseJobData(model);
}

QCoro::Task<std::vector<ContactWithTypeModel>>
EnterpriseJobBusinessDataService::getContactsByEnterpriseJobId(std::int64_t enterpriseJobId) {
    std::vector<ContactWithTypeModel> contacts =
        co_await access_->getContactsByEnterpriseJobId(enterpriseJobId);
    co_return contacts;
}

QCoro::Task<std::vector<JobResourceBookingModel>>
EnterpriseJobBusinessDataService::getResourceBookingsByEnterpriseJobId(
    std::int64_t enterpriseJobId) {
    const std::vector<DB_JobResourceBooking> rows =
        co_await access_->getResourceBookingsByEnterpriseJobId(enterpriseJobId);
    std::vector<JobResourceBookingModel> bookings;
    bookings.reserve(rows.size());
    for (const DB_JobResourceBooking& row : rows) {
        bookings.push_back(JobResourceBookingModel::fromDB(row));
    }
    std::ranges::sort(
        bookings, [](const JobResourceBookingModel& first, const JobResourceBookingModel& second) {
            return first.compareTo(second) < 0;
        });
    co_return bookings;
}

}  // namespace tarnwell
