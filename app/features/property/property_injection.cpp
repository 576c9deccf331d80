#include "service_locator_functions.h"

namespace tarnwell {

void injectPropertyServiceLocator() {
}

}  // namespace tarnwell
