#include "service_locator_functions.h"

namespace tarnwell {

void injectOnboardingDataSynchronisationServiceLocator() {
    // The initial-synchronisation check's IsDataSyncedUseCase belongs to the data management
    // wiring, with the sync-control chain it runs on.
}

}  // namespace tarnwell
