#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobContactServiceLocator() {
}

}  // namespace tarnwell
