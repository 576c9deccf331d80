#include "service_locator_functions.h"

namespace tarnwell {

void injectJobResourceBookingServiceLocator() {
}

}  // namespace tarnwell
