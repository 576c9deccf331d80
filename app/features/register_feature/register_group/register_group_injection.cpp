#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterGroupServiceLocator() {
}

}  // namespace tarnwell
