#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationAttributeServiceLocator() {
}

}  // namespace tarnwell
