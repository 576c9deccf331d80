/*
 * Tells the service locator how to build the forms feature, from engines and lookups through data
 * access and the form service to the use cases and state holders. The builders fetch their
 * dependencies only when a type is requested, so a type may be registered after the ones that use
 * it. Factories give a new object for each request, lazy singletons one shared object. A job's
 * form action runs from FormActionCubit through a use case to IFormService, and from there to the
 * data access and the offline database.
 */
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/data/adhoc_form_business_data_access.h"
#include "features/adhoc_job/data/adhoc_form_data_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/forms_engine_factory.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/services/form_service.h"
#include "features/form_demo/data/repositories/form_demo_repository.h"
#include "features/form_demo/domain/usecases/start_form_demo_use_case.h"
#include "features/form_demo/presentation/bloc/form_demo_bloc.h"
#include "features/job/services/i_job_service.h"
#include "features/lookup/services/form_analytics_service.h"
#include "features/lookup/services/local_lookup_service.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/species/data/species_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using AdhocFormTables = BusinessDataAccess<DB_Adhoc_Form, DB_Staging_Adhoc_Form>;
using AdhocFormDataset = BusinessDataService<AdhocFormModel, DB_Adhoc_Form, DB_Staging_Adhoc_Form>;

// Makes a new service at each call. It builds two registrations below, so AdhocFormDataService and
// AdhocFormDataset resolve to separate objects that work on the same AdhocFormBusinessDataAccess.
std::shared_ptr<AdhocFormDataService> newAdhocFormDataService() {
    return std::make_shared<AdhocFormDataService>(sl().get<AdhocFormBusinessDataAccess>(),
                                                  sl().get<RestApi<Entity>>());
}

// Resolving the cubit also resolves its six use cases and the services behind them, so IJobService
// must be registered by the time a view first asks for the cubit. The cubit gets both services
// directly too, because it looks up jobs and creates or deletes parts without a use case.
std::shared_ptr<FormActionCubit> newFormActionCubit() {
    return std::make_shared<FormActionCubit>(
        sl().get<IFormService>(), sl().get<GetFormUseCase>(), sl().get<SaveFormUseCase>(),
        sl().get<RequestForChangeFormUseCase>(), sl().get<RequestForChangeLocationUseCase>(),
        sl().get<CompleteFormUseCase>(), sl().get<UncompleteFormUseCase>(),
        sl().get<IJobService>());
}

// A dataset whose area has not registered its service finds nothing.
template <typename Service>
std::shared_ptr<Service> registeredOrNone() {
    return sl().isRegistered<Service>() ? sl().get<Service>() : nullptr;
}

// Builds a lazy singleton, so the four checks are made once, at the first request for the lookup.
// A dataset takes part only if its service is registered by then; otherwise the lookup holds a
// null pointer for it from then on.
std::shared_ptr<quillmere::ILocalLookup> newLocalLookupService() {
    return std::make_shared<LocalLookupService>(
        registeredOrNone<SpeciesBusinessDataService>(),
        registeredOrNone<ContactBusinessDataService>(),
        registeredOrNone<PlanComponentBusinessDataService>(),
        registeredOrNone<RegisterBusinessDataService>());
}

// The first engine request makes the element kinds and the engine settings known before a demo
// form is read; the engine itself is not kept.
std::shared_ptr<IFormDemoRepository> newFormDemoRepository() {
    static_cast<void>(sl().get<quillmere::FormsEngine>());
    return std::make_shared<FormDemoRepository>();
}

}  // namespace

// IJobService, OfflineDatabase and RestApi<Entity> are only fetched here, never registered, so
// their own registrations must exist before the first request that reaches them.
void injectDynamicFormServiceLocator() {
    ServiceLocator& locator = sl();
    // Every part gets an engine of its own, with the basemap selected at that moment.
    locator.registerFactory<quillmere::FormsEngine>(&createFormsEngine);
    // The one manager every caller switches to the current registration.
    locator.registerLazySingleton<IFileStorageManager>(
        [] { return std::make_shared<FileStorageManager>(); });
    // A second, separate instance that no feature resolves.
    locator.registerLazySingleton<quillmere::IFilePathManager>(
        [] { return std::make_shared<FileStorageManager>(); });
    // The forms' lookups, shared by every engine; the analytics, one per engine.
    locator.registerLazySingleton<quillmere::ILocalLookup>(&newLocalLookupService);
    locator.registerFactory<quillmere::IFormAnalyticsService>(
        [] { return std::make_shared<FormAnalyticsService>(); });
    // The account screen's form demo: one state holder per view that asks.
    locator.registerFactory<FormDemoBloc>(
        [] { return std::make_shared<FormDemoBloc>(sl().get<StartFormDemoUseCase>()); });
    // Where the page of a job's opened forms is open.
    locator.registerLazySingleton<FormDetailsStateManager>(
        [] { return std::make_shared<FormDetailsStateManager>(); });
    // The manager type named here must stay the one registered just above, since the locator holds
    // the single object that knows where the page is open.
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<FormDetailsRootContainer,
                                                                   FormDetailsStateManager>();
    locator.registerLazySingleton<IFormDefinitionAccess>(
        [] { return std::make_shared<FormDefinitionAccess>(sl().get<OfflineDatabase>()); });
    locator.registerLazySingleton<IFormHistoryDataAccess>(
        [] { return std::make_shared<FormHistoryDataAccess>(); });
    // The form actions and their use cases.
    locator.registerLazySingleton<FormActionCubit>(&newFormActionCubit);
    // The demo reaches its forms through its own repository and not through IFormService, which
    // keeps it apart from the job use cases below.
    locator.registerLazySingleton<StartFormDemoUseCase>(
        [] { return std::make_shared<StartFormDemoUseCase>(sl().get<IFormDemoRepository>()); });
    locator.registerLazySingleton<GetFormUseCase>(
        [] { return std::make_shared<GetFormUseCase>(sl().get<IFormService>()); });
    locator.registerLazySingleton<CompleteFormUseCase>([] {
        return std::make_shared<CompleteFormUseCase>(
            sl().get<IFormService>(), sl().get<IJobService>(), sl().get<OfflineDatabase>());
    });
    // Uncompletion gets the database besides the services because the use case itself opens the
    // transaction around their writes. It comes from the same registration as the database given
    // to FormService, so both work on one database.
    locator.registerLazySingleton<UncompleteFormUseCase>([] {
        return std::make_shared<UncompleteFormUseCase>(
            sl().get<IFormService>(), sl().get<IJobService>(), sl().get<OfflineDatabase>());
    });
    // Takes no database, unlike completion and uncompletion: each part is saved through
    // IFormService in its own transaction, with none around the whole job.
    locator.registerLazySingleton<SaveFormUseCase>([] {
        return std::make_shared<SaveFormUseCase>(sl().get<IFormService>(), sl().get<IJobService>());
    });
    locator.registerLazySingleton<RequestForChangeFormUseCase>(
        [] { return std::make_shared<RequestForChangeFormUseCase>(sl().get<IFormService>()); });
    locator.registerLazySingleton<RequestForChangeLocationUseCase>(
        [] { return std::make_shared<RequestForChangeLocationUseCase>(sl().get<IFormService>()); });
    // As a singleton, its builder makes the engine request once, before the first demo form can be
    // read.
    locator.registerLazySingleton<IFormDemoRepository>(&newFormDemoRepository);
    // The cubit and all job form use cases above share this one object, so anything it keeps
    // between calls is common to every job.
    locator.registerLazySingleton<IFormService>([] {
        return std::make_shared<FormService>(
            sl().get<IFormDefinitionAccess>(), sl().get<IFormHistoryDataAccess>(),
            sl().get<AdhocFormBusinessDataAccess>(), sl().get<OfflineDatabase>());
    });
    locator.registerLazySingleton<AdhocFormDataService>(&newAdhocFormDataService);
    // A second instance built the same way.
    locator.registerLazySingleton<AdhocFormDataset>(&newAdhocFormDataService);
    // This one table access serves FormService and both dataset services.
    locator.registerLazySingleton<AdhocFormBusinessDataAccess>(
        [] { return std::make_shared<AdhocFormBusinessDataAccess>(sl().get<OfflineDatabase>()); });
    // The same data access under its generic name.
    locator.registerLazySingleton<AdhocFormTables>(
        [] { return sl().get<AdhocFormBusinessDataAccess>(); });
}

}  // namespace tarnwell
