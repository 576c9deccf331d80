/*
 * Registers nothing: the function has an empty body.
 */
#include "service_locator_functions.h"

namespace tarnwell {

void injectLogOutServiceLocator() {
}

}  // namespace tarnwell
