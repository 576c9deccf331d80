/*
 * Tells the service locator how to build the job feature's services, state holders and page
 * factories. Registration hands over creation functions, and these fetch what they need from the
 * locator only when they run. The order of the registrations therefore does not matter to them,
 * but the types they ask for, some from other features, must be registered before the first use.
 * The job service joins most of the parts: the list, the selection and the adhoc screens all work
 * through it.
 */
#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/features/app_menu_bar/domain/i_job_list_state_resetter.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/file/data/i_file_data_access.h"
#include "features/file/services/i_file_service.h"
#include "features/file/services/i_file_storage_manager.h"
#include "features/form/presentation/widgets/job_forms_page_factory.h"
#include "features/form/services/i_form_service.h"
#include "features/job/data/datasources/job_api_service.h"
#include "features/job/data/job_data_access.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/cubit/job_list_state_helper.h"
#include "features/job/presentation/cubit/job_pages_closer.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// Has no members; it only serves as the template argument that gives the job calls a RestApi type
// of their own.
struct JobApiEntity {};

// Reads the server's address when first asked for; none configured throws.
std::shared_ptr<IJobApiService> createJobApiService() {
    auto restApi = std::make_shared<RestApi<JobApiEntity>>(sl().get<GetAuthenticatedTokenUseCase>(),
                                                           ApiConstants::apiBaseUrl());
    return std::make_shared<JobApiService>(std::move(restApi));
}

}  // namespace

void injectJobServiceLocator() {
    // The creation functions below call sl() again instead of capturing this reference, so they
    // keep nothing from this call.
    ServiceLocator& locator = sl();
    // The map's job selection, shared by every map screen and the job pages.
    locator.registerLazySingleton<JobSelectionCubit>([] {
        return std::make_shared<JobSelectionCubit>(sl().get<IJobService>(),
                                                   sl().get<JobMapLayerViewModel>());
    });
    // The job list's one state holder, its resets for the other tabs and the tab bar.
    locator.registerLazySingleton<JobListCubit>(
        [] { return std::make_shared<JobListCubit>(sl().get<IJobService>()); });
    // Fetches the existing cubit instead of making one, so a reset through the interface reaches
    // the list on screen. A second cubit here would be reset while the visible list kept its
    // state.
    locator.registerLazySingleton<IResettableJobList>([] { return sl().get<JobListCubit>(); });
    locator.registerLazySingleton<IJobListStateResetter>(
        [] { return std::make_shared<JobListStateHelper>(); });
    // A factory: the root view's provider keeps the one instance the adhoc screens share.
    locator.registerFactory<CreateAdhocJobCubit>([] {
        // Asking the locator twice gives two cubits with separate state, which is why the screens
        // must take theirs from the provider.
        return std::make_shared<CreateAdhocJobCubit>(sl().get<IJobService>(),
                                                     sl().get<IFormService>());
    });
    locator.registerLazySingleton<JobDetailsWidgetStateManager>(
        [] { return std::make_shared<JobDetailsWidgetStateManager>(); });
    locator.registerLazySingleton<IJobDataAccess>(
        [] { return std::make_shared<JobDataAccess>(sl().get<OfflineDatabase>()); });
    // Passes the function itself, not its result. Calling it here would make a missing server
    // address throw during registration rather than at the first request for the service.
    locator.registerLazySingleton<IJobApiService>(&createJobApiService);
    // The first request builds the whole chain, the API service included, so a missing server
    // address also surfaces when something merely asks for the job list's cubit.
    locator.registerLazySingleton<IJobService>([] {
        // The clock and the page closer are handed over as functions, not called, so no time is
        // read and no page closed while the service is being made.
        return std::make_shared<JobService>(
            sl().get<IJobDataAccess>(), sl().get<IFileDataAccess>(),
            sl().get<IFileStorageManager>(), sl().get<IFileService>(),
            sl().get<JobMapLayerViewModel>(), sl().get<IAnalyticsService>(),
            sl().get<IFormService>(), sl().get<IJobApiService>(), &DateTime::now,
            &JobPagesCloser::closePagesOf);
    });
    // The job service and the job selection both take this model. It has to be a single instance,
    // or each would hold map layer state the other never sees.
    locator.registerLazySingleton<JobMapLayerViewModel>(
        [] { return std::make_shared<JobMapLayerViewModel>(); });
    locator.registerLazySingleton<JobLayerVisibilityNotifier>(
        [] { return std::make_shared<JobLayerVisibilityNotifier>(); });

    // The pages the job list and the job panels open.
    locator.registerLazySingleton<IJobDetailsPageFactory>(
        [] { return std::make_shared<JobDetailsPageFactory>(); });
    // Registered under the interface, so code that opens the forms page can ask for it without
    // naming the concrete factory.
    locator.registerLazySingleton<IJobFormsPageFactory>(
        [] { return std::make_shared<JobFormsPageFactory>(); });
    // Ties the details container to its state manager by type alone. It names the same manager
    // type that is registered with the locator above, so a change to one has to be made in the
    // other.
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<JobDetailsRootContainer,
                                                                   JobDetailsWidgetStateManager>();
}

}  // namespace tarnwell
