#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobSubTypeServiceLocator() {
}

}  // namespace tarnwell
