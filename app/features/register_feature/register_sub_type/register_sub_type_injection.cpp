#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterSubTypeServiceLocator() {
}

}  // namespace tarnwell
