#include "core/analytics/i_analytics_service.h"
#include "core/utils/service_locator.h"
#include "presentation/cubit/app_menu_bar_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectAppMenuBarServiceLocator() {
    // Made here, with the analytics service, which therefore exists from start-up on.
    sl().registerSingleton<AppMenuBarCubit>(
        std::make_shared<AppMenuBarCubit>(sl().get<IAnalyticsService>()));
}

}  // namespace tarnwell
