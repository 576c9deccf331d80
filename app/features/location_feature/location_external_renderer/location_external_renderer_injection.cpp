#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationExternalRendererServiceLocator() {
}

}  // namespace tarnwell
