/*
 * Makes the register-sub-types service available through the service locator, under its own class
 * and its generic base. Code that knows only the model and table types can use the second key and
 * still reach the same instance.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_access.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterSubTypeServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RegisterSubTypeBusinessDataService>([] {
        // Both arguments are made or fetched when the factory runs, so registration order does not
        // matter here.
        return std::make_shared<RegisterSubTypeBusinessDataService>(
            std::make_shared<RegisterSubTypeBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<
        BusinessDataService<RegisterSubTypeModel, DB_RegisterSubType, DB_StagingRegisterSubType>>(
        [] { return sl().get<RegisterSubTypeBusinessDataService>(); });
}

}  // namespace tarnwell
