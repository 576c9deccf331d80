/*
 * Registers the first-run synchronisation's state holder and its bundle of operations with the
 * service locator. A request for the bundle looks the services up at that moment and captures them
 * by shared pointer in the callbacks, so these keep working after the screen that asked has gone.
 * The stored registration is the exception: it is read when the end of a run is recorded, not when
 * the bundle is built.
 */
#include "core/error/exception.h"
#include "core/utils/service_locator.h"
#include "features/authentication/features/check_registration/presentation/check_app_initial_data_sync.h"
#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"
#include "features/file/services/i_file_service.h"
#include "features/job/services/i_job_service.h"
#include "features/job_resource_booking/domain/i_job_resource_booking_business_data_service.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_operations.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_button_active.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// For the registration stored when the run ends: the same pair the initial-synchronisation
// check asks about at the next start.
[[nodiscard]] QCoro::Task<void> recordFirstRunEndOfStoredRegistration(
    std::shared_ptr<DBSyncControlRepository> repository, DatasetDBManager::FirstRunEnd end) {
    const std::optional<UserQueryParams> stored = CheckAppInitialDataSync::storedParams();
    // Inside a coroutine the exception is kept in the returned task and reaches the caller when it
    // awaits that task. The repository has not been called by then, so nothing is recorded.
    if (!stored) {
        throw Exception(QStringLiteral("no registration context is stored"));
    }
    co_await repository->recordFirstRunEnd(stored->erpInstanceId, stored->userId, end);
}

// The first run's operations, bound to the services as they are registered now.
std::shared_ptr<OnboardingDataSynchronisationOperations>
newOnboardingDataSynchronisationOperations() {
    const std::shared_ptr<ILayerSelectionService> layers = sl().get<ILayerSelectionService>();
    const std::shared_ptr<IFileService> files = sl().get<IFileService>();
    auto operations = std::make_shared<OnboardingDataSynchronisationOperations>();
    operations->syncLayerSelection = [layers] {
        return layers->syncLayerSelection();
    };
    // The job services are looked up here, once per bundle, and handed to the task list, so a
    // service registered later does not reach a bundle that already exists.
    operations->nonFileSynchronisationTasks =
        OnboardingDataSynchronisationButtonActive::getNonFileSynchronisationTasks(
            sl().get<IJobService>(), sl().get<IJobResourceBookingBusinessDataService>());
    operations->attemptFileDownload = [files] {
        return files->attemptDownload();
    };
    const std::shared_ptr<DBSyncControlRepository> syncControl =
        sl().get<DBSyncControlRepository>();
    // A plain lambda that passes a copy of its pointer into the coroutine's own parameters. Were
    // it a coroutine itself, its captures would be gone if the operations were destroyed while the
    // task was suspended.
    operations->recordEnd = [syncControl](DatasetDBManager::FirstRunEnd end) {
        return recordFirstRunEndOfStoredRegistration(syncControl, end);
    };
    // The trace maker is not set here and keeps the struct's default.
    return operations;
}

}  // namespace

void injectOnboardingDataSynchronisationServiceLocator() {
    // The initial-synchronisation check's IsDataSyncedUseCase belongs to the data management
    // wiring, with the sync-control chain it runs on.
    ServiceLocator& locator = sl();
    locator.registerFactory<OnboardingDataSynchronisationCubit>(
        [] { return std::make_shared<OnboardingDataSynchronisationCubit>(); });
    // The function is handed over, not its result, so the services have to be registered before
    // the operations are first requested, not before this call.
    locator.registerFactory<OnboardingDataSynchronisationOperations>(
        &newOnboardingDataSynchronisationOperations);
}

}  // namespace tarnwell
