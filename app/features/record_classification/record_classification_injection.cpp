#include "service_locator_functions.h"

namespace tarnwell {

void injectRecordClassificationServiceLocator() {
}

}  // namespace tarnwell
