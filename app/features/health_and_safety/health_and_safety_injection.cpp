/*
 * Registers the objects behind the health-and-safety layer, from table access through service and
 * use cases to the bloc. Each factory looks up its dependencies when it runs, not when it is
 * registered, so the order of these calls does not decide what a factory finds. The REST API and
 * the analytics service are looked up but not registered here, and must be in the locator before
 * the service or the tap use case is first requested.
 */
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/health_and_safety_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/map/features/layers/domain/usecases/get_health_and_safety_by_tap_use_case.h"
#include "features/map/features/layers/domain/usecases/load_health_and_safety_data_use_case.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using HealthAndSafetyTables = BusinessDataAccess<DB_HealthAndSafety, DB_StagingHealthAndSafety>;
using HealthAndSafetyDataset =
    BusinessDataService<HealthAndSafetyModel, DB_HealthAndSafety, DB_StagingHealthAndSafety>;

}  // namespace

// One service for the map layer and the download: the layer draws the list it keeps.
void injectHealthAndSafetyServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<HealthAndSafetyBusinessDataAccess>(
        [] { return std::make_shared<HealthAndSafetyBusinessDataAccess>(); });
    // The general table type resolves to the access registered above, so both names lead to one
    // object.
    locator.registerLazySingleton<HealthAndSafetyTables>(
        [] { return sl().get<HealthAndSafetyBusinessDataAccess>(); });
    locator.registerLazySingleton<HealthAndSafetyBusinessDataService>([] {
        return std::make_shared<HealthAndSafetyBusinessDataService>(
            sl().get<HealthAndSafetyBusinessDataAccess>(), sl().get<RestApi<Entity>>(),
            HealthAndSafetyBusinessDataService::kPath, HealthAndSafetyMapItems());
    });
    // Also the same object under a second type. The swap clears the remembered extent of the
    // instance it runs on; with a separate instance for the download, the map's service would go
    // on serving its old list.
    locator.registerLazySingleton<HealthAndSafetyDataset>(
        [] { return sl().get<HealthAndSafetyBusinessDataService>(); });
    locator.registerLazySingleton<HealthAndSafetyDetailsWidgetStateManager>(
        [] { return std::make_shared<HealthAndSafetyDetailsWidgetStateManager>(); });
    // Ties the details page type to the state manager registered just above, so the two belong
    // together when either is renamed or removed.
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<
        HealthAndSafetyDetailsRootContainer, HealthAndSafetyDetailsWidgetStateManager>();
    locator.registerLazySingleton<LoadHealthAndSafetyDataUseCase>([] {
        return std::make_shared<LoadHealthAndSafetyDataUseCase>(
            sl().get<HealthAndSafetyBusinessDataService>());
    });
    // Takes the same service as the load use case, because a tap searches the list that a load has
    // filled.
    locator.registerLazySingleton<GetHealthAndSafetyByTapUseCase>([] {
        return std::make_shared<GetHealthAndSafetyByTapUseCase>(
            sl().get<HealthAndSafetyBusinessDataService>(), sl().get<IAnalyticsService>());
    });
    // Each map screen has its own, closed when the screen goes.
    locator.registerFactory<HealthAndSafetyBloc>([] {
        // Only the bloc is new for each request; its use cases, and through them the drawn list
        // and the selected record, are shared by the screens.
        return std::make_shared<HealthAndSafetyBloc>(sl().get<LoadHealthAndSafetyDataUseCase>(),
                                                     sl().get<GetHealthAndSafetyByTapUseCase>());
    });
}

}  // namespace tarnwell
