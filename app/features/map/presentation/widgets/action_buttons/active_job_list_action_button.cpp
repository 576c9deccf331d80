/*
 * Takes the user from a job to its card in the job list. A press records the screen and the event,
 * puts the menu bar into its job list state and then, after a delay, selects the card. The menu
 * bar has to change first, which is why the selection waits on a timer. Both cubits are looked up
 * at the moment of the press, and the step of one that is not found is left out.
 */
#include "active_job_list_action_button.h"

#include <QTimer>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"

namespace tarnwell {

ActiveJobListActionButton::ActiveJobListActionButton(std::int64_t jobId)
    : ActiveJobListActionButton(jobId, std::nullopt) {
}

ActiveJobListActionButton::ActiveJobListActionButton(std::int64_t jobId,
                                                     std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)), jobId_(jobId) {
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::secondary)),
            &ActionButtonLook::clicked, this, &ActiveJobListActionButton::press);
}

IActionButton* ActiveJobListActionButton::clone() const {
    return new ActiveJobListActionButton(jobId_, kCloneWidgetKey);
}

void ActiveJobListActionButton::press() {
    ScreenTracker::setCurrentScreen(kScreenName);
    runDetached(sl().get<IAnalyticsService>()->logEvent(kEvent));
    if (auto menuBar = TopLevelBlocs::find<AppMenuBarCubit>(this)) {
        menuBar->menuBarStateChanged(AppMenuBarJobListSate());
    }
    // The selection touches only the root's holder, which outlives the page.
    std::shared_ptr<JobListCubit> jobList = TopLevelBlocs::find<JobListCubit>(this);
    if (jobList == nullptr) {
        return;
    }
    // The id is copied and the cubit captured by shared pointer, so the callback does not touch
    // the button.
    QTimer::singleShot(kSelectionDelay, jobList.get(), [jobList, jobId = jobId_] {
        runDetached(jobList->selectCard(jobId, DrawerView::defaultView));
    });
}

}  // namespace tarnwell
