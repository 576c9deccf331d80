#include "service_locator_functions.h"

namespace tarnwell {

void injectLayerSelectionServiceLocator() {
}

}  // namespace tarnwell
