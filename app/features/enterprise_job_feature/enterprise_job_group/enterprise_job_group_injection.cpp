#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobGroupServiceLocator() {
}

}  // namespace tarnwell
