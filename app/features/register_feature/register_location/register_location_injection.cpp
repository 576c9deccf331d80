/*
 * Makes the register-locations service available through the service locator, under its own class
 * and its generic base. The generic entry depends on the concrete one: without it, a lookup by the
 * base type would have nothing to resolve.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/register_feature/register_location/data/register_location_business_data_access.h"
#include "features/register_feature/register_location/data/register_location_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterLocationServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RegisterLocationBusinessDataService>([] {
        // Runs once, on the first lookup under either key, and needs RestApi<Entity> to be
        // registered by then.
        return std::make_shared<RegisterLocationBusinessDataService>(
            std::make_shared<RegisterLocationBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<BusinessDataService<RegisterLocationModel, DB_RegisterLocation,
                                                      DB_StagingRegisterLocation>>(
        [] { return sl().get<RegisterLocationBusinessDataService>(); });
}

}  // namespace tarnwell
