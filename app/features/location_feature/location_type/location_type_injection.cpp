/*
 * Registers one location type service under three types: its concrete class, the interface that
 * offers the active types, and the generic dataset service. The concrete entry builds it on first
 * lookup, while the other two forward to that entry.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location_type/data/location_type_business_data_access.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationTypeServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<LocationTypeBusinessDataService>([] {
        return std::make_shared<LocationTypeBusinessDataService>(
            std::make_shared<LocationTypeBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // Asking the locator again, instead of building another service, keeps users of the interface
    // on the same object.
    locator.registerLazySingleton<ILocationTypeBusinessDataService>(
        [] { return sl().get<LocationTypeBusinessDataService>(); });
    locator.registerLazySingleton<
        BusinessDataService<LocationTypeModel, DB_LocationType, DB_StagingLocationType>>(
        [] { return sl().get<LocationTypeBusinessDataService>(); });
}

}  // namespace tarnwell
