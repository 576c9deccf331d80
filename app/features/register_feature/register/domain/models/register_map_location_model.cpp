/*
 * Builds the model of a register's map location and loads its details through the dataset service.
 * The load awaits three reads in turn: the register sets registerId, and the contacts and bookings
 * are then read by that id.
 */
#include "register_map_location_model.h"

#include <memory>
#include <string>
#include <vector>

#include "core/error/state_error.h"
#include "core/utils/service_locator.h"
#include "features/contact/data/contacts_or_none_reported.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/register_feature/register/data/register_business_data_service.h"

namespace tarnwell {

RegisterMapLocationModel::RegisterMapLocationModel(const MapLocation& location)
    : LocationModel(location), locationId(location.id), registerLocationId(location.sourceId) {
}

QCoro::Task<void> RegisterMapLocationModel::loadRegisterData() {
    const std::shared_ptr<RegisterBusinessDataService> service =
        sl().get<RegisterBusinessDataService>();
    co_await service->populateRegisterData(*this);
    // Without a register there is nothing to read contacts or bookings of, and no title.
    if (!registerId.isSet()) {
        const std::string message =
            "No register for register location " + std::to_string(registerLocationId);
        throw StateError(message.c_str());
    }
    const std::int64_t id = registerId.get();
    // Passed on without being awaited here, so that a failure surfaces inside
    // contactsOrNoneReported, which turns it into an empty list. The bookings have no such
    // wrapper: their error ends the task with the register and contacts already set.
    QCoro::Task<std::vector<ContactWithTypeModel>> read = service->getContactsByRegisterId(id);
    std::vector<ContactWithTypeModel> found = co_await contactsOrNoneReported(std::move(read));
    contacts.set(std::move(found));
    std::vector<JobResourceBookingModel> bookings =
        co_await service->getResourceBookingsByRegisterId(id);
    resourceBookings.set(std::move(bookings));
}

}  // namespace tarnwell
