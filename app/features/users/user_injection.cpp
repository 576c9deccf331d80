#include "service_locator_functions.h"

namespace tarnwell {

void injectUserProfileServiceLocator() {
}

void injectUserServiceLocator() {
    injectUserProfileServiceLocator();
}

}  // namespace tarnwell
