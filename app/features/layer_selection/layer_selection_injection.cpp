/*
 * Registers the layer panel's objects with the service locator as lazy singletons. Each factory
 * looks up what it needs when it runs: the cubit asks for the service, the service for the data
 * access, and that for the database. The order of these registrations therefore does not matter.
 * The service also gets a callback that passes a reloaded list on to the map's view model.
 */
#include "core/analytics/i_analytics_service.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/layer_selection/data/layer_selection_data_access.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_root_container.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// After a switch the map's location layers take the reloaded list from the one view model.
void replaceLocationLayerSelections(LayerSelections layers) {
    // A new list is assigned and the old one is not refilled, so a holder of the earlier pointer
    // keeps an unchanged list. The view model is looked up on each call and need not exist at
    // registration.
    sl().get<LocationSelectionViewModel>()->layerSelections =
        std::make_shared<LayerSelections>(std::move(layers));
}

}  // namespace

// The database, the analytics service and the location view model are not registered here; they
// must be by the time a factory or the callback asks for them.
void injectLayerSelectionServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<MapLayerSelectionDetailsWidgetStateManager>(
        [] { return std::make_shared<MapLayerSelectionDetailsWidgetStateManager>(); });
    locator.registerLazySingleton<ILayerSelectionDataAccess>(
        [] { return std::make_shared<LayerSelectionDataAccess>(sl().get<OfflineDatabase>()); });
    // Registered under the interface, which is the type that the cubit's factory asks for.
    locator.registerLazySingleton<ILayerSelectionService>([] {
        return std::make_shared<LayerSelectionService>(sl().get<ILayerSelectionDataAccess>(),
                                                       &replaceLocationLayerSelections);
    });
    locator.registerLazySingleton<LayerSelectionCubit>([] {
        return std::make_shared<LayerSelectionCubit>(sl().get<ILayerSelectionService>(),
                                                     sl().get<IAnalyticsService>());
    });
    locator.registerLazySingleton<TileCubit>([] { return std::make_shared<TileCubit>(); });
    locator.registerLazySingleton<LayerVisibilityCubit>(
        [] { return std::make_shared<LayerVisibilityCubit>(); });
    // The registry finds the panel's manager in the locator when it first needs it.
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<
        MapLayerSelectionRootContainer, MapLayerSelectionDetailsWidgetStateManager>();
}

}  // namespace tarnwell
