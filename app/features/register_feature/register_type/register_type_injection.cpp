#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterTypeServiceLocator() {
}

}  // namespace tarnwell
