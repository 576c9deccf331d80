#include "service_locator_functions.h"

namespace tarnwell {

void injectSpeciesServiceLocator() {
}

}  // namespace tarnwell
