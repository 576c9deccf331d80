#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterLocationServiceLocator() {
}

}  // namespace tarnwell
