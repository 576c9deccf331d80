#include "core/utils/service_locator.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/widgets/job_location_map_factory.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectJobLocationServiceLocator() {
    // One layer choice for the whole run, shared by every job location map.
    sl().registerLazySingleton<JobLocationMapFilterCubit>(
        [] { return std::make_shared<JobLocationMapFilterCubit>(); });
    // The map of a job's locations on the job's page.
    sl().registerLazySingleton<IJobLocationMapFactory>(
        [] { return std::make_shared<JobLocationMapFactory>(); });
}

}  // namespace tarnwell
