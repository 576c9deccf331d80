#include "service_locator_functions.h"

namespace tarnwell {

void injectCurrentLocationServiceLocator() {
}

}  // namespace tarnwell
