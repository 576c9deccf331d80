#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationTypeServiceLocator() {
}

}  // namespace tarnwell
