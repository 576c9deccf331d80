#include "service_locator_functions.h"

namespace tarnwell {

void injectOnboardingDataSynchronisationServiceLocator() {
}

}  // namespace tarnwell
