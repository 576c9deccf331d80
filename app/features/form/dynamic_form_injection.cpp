#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/data/adhoc_form_business_data_access.h"
#include "features/adhoc_job/data/adhoc_form_data_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/forms_engine_factory.h"
#include "features/form/services/form_service.h"
#include "features/lookup/services/empty_local_lookup.h"
#include "features/lookup/services/silent_form_analytics_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using AdhocFormTables = BusinessDataAccess<DB_Adhoc_Form, DB_Staging_Adhoc_Form>;
using AdhocFormDataset = BusinessDataService<AdhocFormModel, DB_Adhoc_Form, DB_Staging_Adhoc_Form>;

std::shared_ptr<AdhocFormDataService> newAdhocFormDataService() {
    return std::make_shared<AdhocFormDataService>(sl().get<AdhocFormBusinessDataAccess>(),
                                                  sl().get<RestApi<Entity>>());
}

}  // namespace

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
    // Until the reference-data lookups and the form analytics exist, they answer nothing.
    locator.registerLazySingleton<quillmere::ILocalLookup>(
        [] { return std::make_shared<EmptyLocalLookup>(); });
    locator.registerFactory<quillmere::IFormAnalyticsService>(
        [] { return std::make_shared<SilentFormAnalyticsService>(); });
    locator.registerLazySingleton<IFormDefinitionAccess>(
        [] { return std::make_shared<FormDefinitionAccess>(sl().get<OfflineDatabase>()); });
    locator.registerLazySingleton<IFormHistoryDataAccess>(
        [] { return std::make_shared<FormHistoryDataAccess>(); });
    locator.registerLazySingleton<IFormService>([] {
        return std::make_shared<FormService>(
            sl().get<IFormDefinitionAccess>(), sl().get<IFormHistoryDataAccess>(),
            sl().get<AdhocFormBusinessDataAccess>(), sl().get<OfflineDatabase>());
    });
    locator.registerLazySingleton<AdhocFormDataService>(&newAdhocFormDataService);
    // A second instance built the same way.
    locator.registerLazySingleton<AdhocFormDataset>(&newAdhocFormDataService);
    locator.registerLazySingleton<AdhocFormBusinessDataAccess>(
        [] { return std::make_shared<AdhocFormBusinessDataAccess>(sl().get<OfflineDatabase>()); });
    // The same data access under its generic name.
    locator.registerLazySingleton<AdhocFormTables>(
        [] { return sl().get<AdhocFormBusinessDataAccess>(); });
}

}  // namespace tarnwell
