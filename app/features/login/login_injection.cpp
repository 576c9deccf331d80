#include "service_locator_functions.h"

namespace tarnwell {

void injectLoginServiceLocator() {
}

}  // namespace tarnwell
