#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationTypeAttributeServiceLocator() {
}

}  // namespace tarnwell
