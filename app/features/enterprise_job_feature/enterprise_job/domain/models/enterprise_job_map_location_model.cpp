#include "enterprise_job_map_location_model.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"

namespace tarnwell {

EnterpriseJobMapLocationModel::EnterpriseJobMapLocationModel(const MapLocation& location)
    : locationId(location.id), enterpriseJobLocationId(location.sourceId) {
    id = location.id;
    colour = location.colour;
    icon = location.icon;
    geometry = location.geometry;
    visualCentreGeometry = location.visualCentreGeometry;
    lat = location.lat;
    long_ = location.long_;
    latMin = location.latMin;
    latMax = location.latMax;
    longMin = location.longMin;
    longMax = location.longMax;
    locationTypeId = location.locationTypeId.value_or(0);
    externalRendererSymbolId = location.externalRendererSymbolId;
    isActive = true;
    label = QString();
    notes = QString();
    distance = 0.0;
    area = 0.0;
    recordClassificationId = 0;
    sourceId = 0;
}

QCoro::Task<void> EnterpriseJobMapLocationModel::loadEnterpriseJobData() {
    const std::shared_ptr<EnterpriseJobBusinessDataService> service =
        sl().get<EnterpriseJobBusinessDataService>();
    co_await service->populateEnterpriseJobData(*this);
    const std::int64_t jobId = enterpriseJobId.get();
    std::vector<ContactWithTypeModel> found;
    try {
        found = co_await service->getContactsByEnterpriseJobId(jobId);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        found.clear();
    }
    contacts.set(std::move(found));
    std::vector<JobResourceBookingModel> bookings =
        co_await service->getResourceBookingsByEnterpriseJobId(jobId);
    resourceBookings.set(std::move(bookings));
}

}  // namespace tarnwell
