#include "service_locator_functions.h"

namespace tarnwell {

void injectAdhocJobServiceLocator() {
}

}  // namespace tarnwell
