#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobTypeServiceLocator() {
}

}  // namespace tarnwell
