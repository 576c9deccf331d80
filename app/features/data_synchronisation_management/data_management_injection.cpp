#include "service_locator_functions.h"

namespace tarnwell {

void injectDataManagementServiceLocator() {
}

}  // namespace tarnwell
