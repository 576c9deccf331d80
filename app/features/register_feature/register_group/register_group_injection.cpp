/*
 * Makes the register-groups service available through the service locator, under its own class and
 * its generic base. Both factories run on first lookup, so nothing is built while the application
 * registers its services.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/register_feature/register_group/data/register_group_business_data_access.h"
#include "features/register_feature/register_group/data/register_group_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterGroupServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RegisterGroupBusinessDataService>([] {
        // The data access is made for this service alone, while the REST client is the locator's
        // and has to be registered before the first lookup.
        return std::make_shared<RegisterGroupBusinessDataService>(
            std::make_shared<RegisterGroupBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<
        BusinessDataService<RegisterGroupModel, DB_RegisterGroup, DB_StagingRegisterGroup>>(
        [] { return sl().get<RegisterGroupBusinessDataService>(); });
}

}  // namespace tarnwell
