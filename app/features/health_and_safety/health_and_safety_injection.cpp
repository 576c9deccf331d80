#include "service_locator_functions.h"

namespace tarnwell {

void injectHealthAndSafetyServiceLocator() {
}

}  // namespace tarnwell
