#include "root_state_holders.h"

#include "core/config/cubit/tile_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/presentation/app/i_authentication_state_source.h"
#include "core/presentation/app/i_registration_state_source.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "features/authentication/features/check_registration/presentation/cubit/check_registration_cubit.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/property/presentation/cubit/property_cubit.h"

namespace tarnwell {

void provideRootStateHolders(TopLevelBlocs& blocs) {
    // The sign-in state, seen by the shell and by the screens of the sign-in road.
    blocs.provide<IAuthenticationStateSource>();
    blocs.provide<AuthenticationStateHolder>();
    blocs.provide<CheckRegistrationCubit>();
    // The root's own registration holder, which the picker starts registrations on.
    blocs.provide<IRegistrationStateSource>();
    blocs.provide<WindowCubit>();
    blocs.provide<DrawerBloc>();
    blocs.provide<SplitScreenCubit>();
    blocs.provide<ItemStateControlCubit>();
    blocs.provide<AppMenuBarCubit>();
    blocs.provide<ActionableDetailsWidgetNotifier>();
    blocs.provide<MockCrashSyncNotifier>();
    // The main map's last camera and the job location maps' layer choice.
    blocs.provide<MapDetailsStateNotifier>();
    blocs.provide<JobLocationMapFilterCubit>();
    // The layer panel's layers, the switch of a layer, and the change of basemap, on which every
    // basemap layer and credits view rebuilds.
    blocs.provide<LayerSelectionCubit>();
    blocs.provide<LayerVisibilityCubit>();
    blocs.provide<TileCubit>();
    // The job list's jobs and selection, shared with the map and the forms.
    blocs.provide<JobListCubit>();
    // The map's job layer and its selection, shared with the job pages' map action.
    blocs.provide<JobSelectionCubit>();
    // The tap selection of the location layers, read by the main map and the job maps.
    blocs.provide<SelectLocationOnMapLayerCubit>();
    // One adhoc job creation for the map, the property panel, the pin screen and the modal.
    blocs.provide<CreateAdhocJobCubit>();
    // The map's property layer and its selection, also made by the pin screen and the modal.
    blocs.provide<PropertyCubit>();
    blocs.provide<IPropertySelector>();
    // The form actions of every job, followed by the forms and the location pages' requests.
    blocs.provide<FormActionCubit>();
}

}  // namespace tarnwell
