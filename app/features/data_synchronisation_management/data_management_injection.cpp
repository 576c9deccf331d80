/*
 * Registers the objects behind the manual synchronisation and the first-run gate with the service
 * locator. They stack up from the OfflineDatabase: a DatasetDBManager on it, a
 * SyncControlDataSource on the manager, a DBSyncControlRepository on the data source, and the use
 * case and the correction service on the repository. Seven of the nine entries are handed over as
 * functions that do their look-ups when they are called. The other two are built during
 * registration, so OfflineDatabase must be registered before injectDataManagementServiceLocator
 * runs.
 */
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"
#include "features/authentication/features/registration/services/registration_control_service.h"
#include "features/data_synchronisation_management/data/datasources/dataset_db_manager.h"
#include "features/data_synchronisation_management/data/datasources/sync_control_data_source.h"
#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"
#include "features/data_synchronisation_management/dataset_synchronisation_tasks_injection.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"
#include "features/data_synchronisation_management/services/offline_data_service.h"
#include "features/file/services/i_file_service.h"
#include "features/job/services/i_job_service.h"
#include "features/job_resource_booking/domain/i_job_resource_booking_business_data_service.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

std::shared_ptr<DatasetDBManager> newDatasetDBManager() {
    return std::make_shared<DatasetDBManager>(sl().get<OfflineDatabase>());
}

// Each call builds a manager of its own, so two data sources have only the database in common; a
// field added to the manager would not be seen through the other one.
std::shared_ptr<SyncControlDataSource> newSyncControlDataSource() {
    return std::make_shared<SyncControlDataSource>(newDatasetDBManager());
}

// The driver's operations, bound to the services as they are registered now.
std::shared_ptr<DataSynchronisationManagementCubit> newDataSynchronisationManagementCubit() {
    const std::shared_ptr<RegistrationControlService> controlService =
        sl().get<RegistrationControlService>();
    // The lambdas below capture these pointers by value, so the operations keep the services alive
    // for as long as they exist. A service that is registered anew later does not reach a cubit
    // that is already built.
    const std::shared_ptr<IFileService> fileService = sl().get<IFileService>();
    const std::shared_ptr<IJobResourceBookingBusinessDataService> bookingService =
        sl().get<IJobResourceBookingBusinessDataService>();
    const std::shared_ptr<IJobService> jobService = sl().get<IJobService>();
    // Designated initialisers must follow the declaration order of
    // ManualSynchronisationOperations, so a member moved there has to move here too.
    ManualSynchronisationOperations operations{
        .attemptControlRefresh =
            [controlService] { return controlService->attemptControlRefresh(); },
        .attemptFileDownload = [fileService] { return fileService->attemptDownload(); },
        .attemptResourceBookingDownload =
            [bookingService] { return bookingService->attemptDownload(); },
        .attemptJobUpload = [jobService] { return jobService->attemptUpload(); },
        .attemptJobDownload = [jobService] { return jobService->attemptDownload(); },
        .offlineDataService = sl().get<OfflineDataService>(),
    };
    return std::make_shared<DataSynchronisationManagementCubit>(std::move(operations));
}

}  // namespace

void injectDataManagementServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerFactory<DataSynchronisationManagementCubit>(
        &newDataSynchronisationManagementCubit);
    // The repository is registered only further down; that works because the look-up stands inside
    // the lambda and not in the argument itself.
    locator.registerLazySingleton<IsDataSyncedUseCase>(
        [] { return std::make_shared<IsDataSyncedUseCase>(sl().get<DBSyncControlRepository>()); });
    // The table object of the database, which the locator keeps as long as the table.
    locator.registerLazySingleton<$SyncControlSchemaTable>(
        [] { return std::make_shared<$SyncControlSchemaTable>(*sl().get<OfflineDatabase>()); });
    locator.registerFactory<DatasetDBManager>(&newDatasetDBManager);
    // The argument is evaluated here, so this line already fetches the OfflineDatabase. The entry
    // is found under the interface type, while the next one serves the concrete type with separate
    // objects.
    locator.registerSingleton<IDBDataSource<DatasetDBManager>>(newSyncControlDataSource());
    locator.registerFactory<SyncControlDataSource>(&newSyncControlDataSource);
    locator.registerSingleton<DBSyncControlRepository>(
        std::make_shared<DBSyncControlRepository>(newSyncControlDataSource()));
    // The task list is put together anew on each call of this function, so no two
    // OfflineDataService objects are handed the same list.
    locator.registerFactory<OfflineDataService>([] {
        return std::make_shared<OfflineDataService>(dataset_synchronisation_tasks::offlineData());
    });
    locator.registerFactory<DataSynchronisationCorrectionService>([] {
        return std::make_shared<DataSynchronisationCorrectionService>(
            sl().get<DBSyncControlRepository>());
    });
}

}  // namespace tarnwell
