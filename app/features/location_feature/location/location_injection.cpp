#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationServiceLocator() {
}

}  // namespace tarnwell
