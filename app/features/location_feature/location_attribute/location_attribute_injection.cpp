/*
 * Registers the location attribute service with the service locator under its own class and under
 * its generic base, as one shared instance.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_access.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationAttributeServiceLocator() {
    ServiceLocator& locator = sl();
    // The access and the REST client are obtained inside the factory, so the client needs to be
    // registered by the first use of the service, not before this call. The generic registration
    // asks for this one, which keeps both names on the same object.
    locator.registerLazySingleton<LocationAttributeBusinessDataService>([] {
        return std::make_shared<LocationAttributeBusinessDataService>(
            std::make_shared<LocationAttributeBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<BusinessDataService<LocationAttributeModel, DB_LocationAttribute,
                                                      DB_StagingLocationAttribute>>(
        [] { return sl().get<LocationAttributeBusinessDataService>(); });
}

}  // namespace tarnwell
