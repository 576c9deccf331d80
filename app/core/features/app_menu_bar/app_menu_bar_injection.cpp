#include "core/analytics/i_analytics_service.h"
#include "core/utils/service_locator.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectAppMenuBarServiceLocator() {
    // The app menu bar's state holder is made here with the analytics service, which therefore
    // exists from start-up on.
    sl().get<IAnalyticsService>();
}

}  // namespace tarnwell
