/*
 * Sets up the register feature's entries in the service locator. Each entry is a factory that runs
 * on first lookup, so registering builds nothing, and a factory may look up entries that are
 * registered later.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/domain/i_linked_location_loader.h"
#include "features/register_feature/register/data/register_business_data_access.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterServiceLocator() {
    ServiceLocator& locator = sl();
    // The service keeps a data access of its own.
    locator.registerLazySingleton<RegisterBusinessDataService>([] {
        // RestApi<Entity> must be registered by the time this service is first asked for, not
        // before this function runs.
        return std::make_shared<RegisterBusinessDataService>(
            std::make_shared<RegisterBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // Tapped register-record locations load their register through it.
    locator.registerLazySingleton<IRegisterRecordLocationLoader>([] {
        // The template arguments fix the interface to implement, the model and the function that
        // loads the register, so the loader needs no constructor arguments.
        return std::make_shared<
            LinkedLocationLoader<IRegisterRecordLocationLoader, RegisterMapLocationModel,
                                 &RegisterMapLocationModel::loadRegisterData>>();
    });
    locator.registerLazySingleton<RegisterDetailsStateManager>(
        [] { return std::make_shared<RegisterDetailsStateManager>(); });
    // This factory looks up the concrete entry instead of building a service, so both keys give
    // one shared instance.
    locator
        .registerLazySingleton<BusinessDataService<RegisterModel, DB_Register, DB_StagingRegister>>(
            [] { return sl().get<RegisterBusinessDataService>(); });
}

}  // namespace tarnwell
