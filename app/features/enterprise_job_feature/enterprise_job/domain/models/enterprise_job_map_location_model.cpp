/*
 * Builds the model from a map location and loads its details in three awaited steps. The job comes
 * first because it supplies the id that the contact and booking reads need; the link's id would
 * not do for them.
 */
#include "enterprise_job_map_location_model.h"

#include <memory>
#include <vector>

#include "core/utils/service_locator.h"
#include "features/contact/data/contacts_or_none_reported.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell {

EnterpriseJobMapLocationModel::EnterpriseJobMapLocationModel(const MapLocation& location)
    : LocationModel(location), locationId(location.id), enterpriseJobLocationId(location.sourceId) {
}

QCoro::Task<void> EnterpriseJobMapLocationModel::loadEnterpriseJobData() {
    // Held for the whole coroutine, since the service must outlive the tasks it hands out.
    const std::shared_ptr<EnterpriseJobBusinessDataService> service =
        sl().get<EnterpriseJobBusinessDataService>();
    co_await service->populateEnterpriseJobData(*this);
    // Throws StateError when no job matched the link, since the id was then not set. This is what
    // ends the load before the contacts are read.
    const std::int64_t jobId = enterpriseJobId.get();
    // Handed over as a task instead of being awaited here, so that a failure surfaces inside
    // contactsOrNoneReported and the bookings still follow.
    QCoro::Task<std::vector<ContactWithTypeModel>> read =
        service->getContactsByEnterpriseJobId(jobId);
    std::vector<ContactWithTypeModel> found = co_await contactsOrNoneReported(std::move(read));
    contacts.set(std::move(found));
    std::vector<JobResourceBookingModel> bookings =
        co_await service->getResourceBookingsByEnterpriseJobId(jobId);
    resourceBookings.set(std::move(bookings));
}

}  // namespace tarnwell
