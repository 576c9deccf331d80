#include "service_locator_functions.h"

namespace tarnwell {

void injectContactServiceLocator() {
}

}  // namespace tarnwell
