#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterServiceLocator() {
}

}  // namespace tarnwell
