#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterContactServiceLocator() {
}

}  // namespace tarnwell
