#include "service_locator_functions.h"

namespace tarnwell {

void injectJobServiceLocator() {
}

}  // namespace tarnwell
