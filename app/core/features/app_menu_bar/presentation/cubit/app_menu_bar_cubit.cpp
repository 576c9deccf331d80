#include "app_menu_bar_cubit.h"

#include "app_menu_bar_job_list_sate.h"
#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

AppMenuBarCubit::AppMenuBarCubit(std::shared_ptr<IAnalyticsService> analytics)
    : StateHolder<AppMenuBarState>(AppMenuBarJobListSate(), Emission::SkipEqualAfterFirst),
      analytics_(std::move(analytics)) {
}

void AppMenuBarCubit::menuBarStateChanged(const AppMenuBarState& state) {
    // The current screen name becomes the previous one, the tab's name the current one.
    ScreenTracker::setCurrentScreen(screenNameOf(state.option()));
    runDetached(analytics_->logEvent(eventNameOf(state.option())));
    emitState(state);
}

}  // namespace tarnwell
