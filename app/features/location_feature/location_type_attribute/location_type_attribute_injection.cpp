/*
 * Registers the location type attribute service under its concrete class and its generic dataset
 * type, with one instance behind both.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_access.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationTypeAttributeServiceLocator() {
    ServiceLocator& locator = sl();
    // The lambda captures nothing and asks sl() only when it runs. The REST client therefore has
    // to be registered by the first lookup, not by the time this function is called.
    locator.registerLazySingleton<LocationTypeAttributeBusinessDataService>([] {
        return std::make_shared<LocationTypeAttributeBusinessDataService>(
            std::make_shared<LocationTypeAttributeBusinessDataAccess>(),
            sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<BusinessDataService<
        LocationTypeAttributeModel, DB_LocationTypeAttribute, DB_StagingLocationTypeAttribute>>(
        [] { return sl().get<LocationTypeAttributeBusinessDataService>(); });
}

}  // namespace tarnwell
