#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/data/datasources/dataset_db_manager.h"
#include "features/data_synchronisation_management/data/datasources/sync_control_data_source.h"
#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

std::shared_ptr<DatasetDBManager> newDatasetDBManager() {
    return std::make_shared<DatasetDBManager>(sl().get<OfflineDatabase>());
}

std::shared_ptr<SyncControlDataSource> newSyncControlDataSource() {
    return std::make_shared<SyncControlDataSource>(newDatasetDBManager());
}

}  // namespace

void injectDataManagementServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<IsDataSyncedUseCase>(
        [] { return std::make_shared<IsDataSyncedUseCase>(sl().get<DBSyncControlRepository>()); });
    // The table object of the database, which the locator keeps as long as the table.
    locator.registerLazySingleton<$SyncControlSchemaTable>(
        [] { return std::make_shared<$SyncControlSchemaTable>(*sl().get<OfflineDatabase>()); });
    locator.registerFactory<DatasetDBManager>(&newDatasetDBManager);
    locator.registerSingleton<IDBDataSource<DatasetDBManager>>(newSyncControlDataSource());
    locator.registerFactory<SyncControlDataSource>(&newSyncControlDataSource);
    locator.registerSingleton<DBSyncControlRepository>(
        std::make_shared<DBSyncControlRepository>(newSyncControlDataSource()));
    locator.registerFactory<DataSynchronisationCorrectionService>([] {
        return std::make_shared<DataSynchronisationCorrectionService>(
            sl().get<DBSyncControlRepository>());
    });
}

}  // namespace tarnwell
