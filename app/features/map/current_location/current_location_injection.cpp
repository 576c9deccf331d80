#include "core/utils/service_locator.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/utils/main_map_layer_state.h"
#include "features/map/presentation/utils/map_layer_visibility_updater.h"
#include "features/map/presentation/widgets/action_buttons/form_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/record_page_action_button_factory.h"
#include "features/map/presentation/widgets/details/map_details_page_factory.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectCurrentLocationServiceLocator() {
    sl().registerLazySingleton<ToggleFollowUserLocationUsecase>(
        [] { return std::make_shared<ToggleFollowUserLocationUsecase>(); });
    // Each map screen holds a follow mode of its own.
    sl().registerFactory<LocationCubit>([] {
        return std::make_shared<LocationCubit>(sl().get<ToggleFollowUserLocationUsecase>());
    });
    // What the home screen awaits before it shows the map.
    sl().registerLazySingleton<IMapLayerVisibilityUpdater>(
        [] { return std::make_shared<MapLayerVisibilityUpdater>(); });
    // The main map as the layer list sees it; the map screen attaches its follow-mode holder.
    sl().registerLazySingleton<MainMapLayerState>(
        [] { return std::make_shared<MainMapLayerState>(sl().get<MapDetailsStateNotifier>()); });
    sl().registerLazySingleton<IMainMapLayerState>([] { return sl().get<MainMapLayerState>(); });
    // The record pages a tap on the main map opens, and the actions of the location and
    // property pages, which lead back to the map's adhoc job and form flows.
    sl().registerLazySingleton<IMapDetailsPageFactory>(
        [] { return std::make_shared<MapDetailsPageFactory>(); });
    sl().registerLazySingleton<RecordPageActionButtonFactory>(
        [] { return std::make_shared<RecordPageActionButtonFactory>(); });
    sl().registerLazySingleton<ILocationPageActionButtonFactory>(
        [] { return sl().get<RecordPageActionButtonFactory>(); });
    sl().registerLazySingleton<IPropertyPageActionButtonFactory>(
        [] { return sl().get<RecordPageActionButtonFactory>(); });
    // The job page's buttons that lead to the map and the list, and the deletion.
    sl().registerLazySingleton<IJobPageActionButtonFactory>(
        [] { return std::make_shared<JobPageActionButtonFactory>(); });
    // The forms page's "Save" and complete-or-edit.
    sl().registerLazySingleton<IFormPageActionButtonFactory>(
        [] { return std::make_shared<FormPageActionButtonFactory>(); });
}

}  // namespace tarnwell
