#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectOnboardingDataSynchronisationServiceLocator() {
    // The initial-synchronisation check asks it; the data management wiring may take it over.
    if (!sl().isRegistered<IsDataSyncedUseCase>()) {
        sl().registerLazySingleton<IsDataSyncedUseCase>(
            [] { return std::make_shared<IsDataSyncedUseCase>(sl().get<OfflineDatabase>()); });
    }
}

}  // namespace tarnwell
