#include "service_locator_functions.h"

namespace tarnwell {

void injectFileServiceLocator() {
}

}  // namespace tarnwell
