#include "service_locator_functions.h"

namespace tarnwell {

void injectPlanComponentServiceLocator() {
}

}  // namespace tarnwell
