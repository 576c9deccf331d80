/*
 * Makes the register-types service available through the service locator under three keys: its own
 * class, its generic base and its interface. The last two resolve the first, so one instance
 * stands behind them all.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/register_feature/register_type/data/register_type_business_data_access.h"
#include "features/register_feature/register_type/data/register_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterTypeServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RegisterTypeBusinessDataService>([] {
        return std::make_shared<RegisterTypeBusinessDataService>(
            std::make_shared<RegisterTypeBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name and its interface.
    locator.registerLazySingleton<
        BusinessDataService<RegisterTypeModel, DB_RegisterType, DB_StagingRegisterType>>(
        [] { return sl().get<RegisterTypeBusinessDataService>(); });
    // The shared pointer converts to the interface because the service derives from it as well as
    // from the generic base.
    locator.registerLazySingleton<IRegisterTypeBusinessDataService>(
        [] { return sl().get<RegisterTypeBusinessDataService>(); });
}

}  // namespace tarnwell
