/*
 * Defines an injection function with an empty body; calling it registers nothing.
 */
#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobLocationServiceLocator() {
}

}  // namespace tarnwell
