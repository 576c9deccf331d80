#include "service_locator_functions.h"

namespace tarnwell {

void injectErpInstanceServiceLocator() {
}

}  // namespace tarnwell
