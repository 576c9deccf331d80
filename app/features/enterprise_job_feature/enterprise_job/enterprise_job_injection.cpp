#include "service_locator_functions.h"

namespace tarnwell {

void injectEnterpriseJobServiceLocator() {
}

}  // namespace tarnwell
