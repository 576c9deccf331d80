#include "service_locator_functions.h"

namespace tarnwell {

void injectJobLocationServiceLocator() {
}

}  // namespace tarnwell
