#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/widgets/job_location_map_factory.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectJobLocationServiceLocator() {
    // One layer choice for the whole run, shared by every job location map.
    sl().registerLazySingleton<JobLocationMapFilterCubit>(
        [] { return std::make_shared<JobLocationMapFilterCubit>(); });
    // The map of a job's locations on the job's page.
    sl().registerLazySingleton<IJobLocationMapFactory>(
        [] { return std::make_shared<JobLocationMapFactory>(); });
    // The full-screen map opens location pages before any main map has been shown.
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<LocationDetailsRootContainer,
                                                                   LocationDetailsStateManager>();
}

}  // namespace tarnwell
