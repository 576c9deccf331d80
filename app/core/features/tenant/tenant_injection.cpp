#include "service_locator_functions.h"

namespace tarnwell {

void injectTenantServiceLocator() {
}

}  // namespace tarnwell
