/*
 * Registers the data access, data service, selection and details objects of the locations with the
 * service locator. Apart from one object made at once, the registrations hold factories that look
 * up their own dependencies when they run, so those need to be registered only before the first
 * request. Where an object is reachable under a second, more general type, that factory asks the
 * locator for the first registration instead of making another object.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/data/location_business_data_access.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using LocationTables = BusinessDataAccess<DB_Location, DB_StagingLocation>;
using LocationDataset = BusinessDataService<LocationModel, DB_Location, DB_StagingLocation>;

}  // namespace

void injectLocationServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<LocationBusinessDataAccess>(
        [] { return std::make_shared<LocationBusinessDataAccess>(); });
    // The one data access, also for the health-and-safety details.
    locator.registerLazySingleton<LocationTables>(
        [] { return sl().get<LocationBusinessDataAccess>(); });
    // The REST client is looked up inside the factory, so it may be registered after this function
    // has run, as long as it is there when the service is first requested.
    locator.registerLazySingleton<LocationBusinessDataService>([] {
        return std::make_shared<LocationBusinessDataService>(sl().get<LocationBusinessDataAccess>(),
                                                             sl().get<RestApi<Entity>>());
    });
    // The only object of the reference data that start-up makes: it needs nothing.
    locator.registerSingleton<LocationSelectionViewModel>(
        std::make_shared<LocationSelectionViewModel>());
    locator.registerLazySingleton<LocationDetailsStateManager>(
        [] { return std::make_shared<LocationDetailsStateManager>(); });
    locator.registerLazySingleton<SelectLocationOnMapLayerCubit>(
        [] { return std::make_shared<SelectLocationOnMapLayerCubit>(); });
    // The same holder as the location layers read it.
    locator.registerLazySingleton<ILocationTapSelection>(
        [] { return sl().get<SelectLocationOnMapLayerCubit>(); });
    // Hands out the LocationBusinessDataService registered above, so callers that know only the
    // general dataset type share that one service and its state.
    locator.registerLazySingleton<LocationDataset>(
        [] { return sl().get<LocationBusinessDataService>(); });
}

}  // namespace tarnwell
