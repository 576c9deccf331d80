#include "service_locator_functions.h"

namespace tarnwell {

void injectRegistrationServiceLocator() {
}

void injectAuthenticationServiceLocator() {
    injectRegistrationServiceLocator();
}

}  // namespace tarnwell
