#include "service_locator_functions.h"

namespace tarnwell {

void injectDynamicFormServiceLocator() {
}

}  // namespace tarnwell
