/*
 * Registers the bookings dataset with the service locator under two interfaces: the narrow one
 * that offers the download, and the general dataset one with the model and table types. Both
 * registrations go through newBookingService, which puts the service together.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/job_resource_booking/data/job_resource_booking_business_data_access.h"
#include "features/job_resource_booking/data/job_resource_booking_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using BookingDataset = IBusinessDataService<JobResourceBookingModel, DB_JobResourceBooking,
                                            DB_StagingJobResourceBooking>;

// Each call makes a new service with a data access of its own. The REST client comes from the
// locator, so it must be registered before this runs.
std::shared_ptr<JobResourceBookingBusinessDataService> newBookingService() {
    return std::make_shared<JobResourceBookingBusinessDataService>(
        std::make_shared<JobResourceBookingBusinessDataAccess>(), sl().get<RestApi<Entity>>());
}

}  // namespace

// Two separate instances: nothing in them keeps state.
void injectJobResourceBookingServiceLocator() {
    ServiceLocator& locator = sl();
    // The factory returns a pointer to the interface, as the registration is keyed by that type
    // and not by the concrete service.
    locator.registerLazySingleton<IJobResourceBookingBusinessDataService>([] {
        return std::shared_ptr<IJobResourceBookingBusinessDataService>(newBookingService());
    });
    locator.registerLazySingleton<BookingDataset>(
        [] { return std::shared_ptr<BookingDataset>(newBookingService()); });
}

}  // namespace tarnwell
