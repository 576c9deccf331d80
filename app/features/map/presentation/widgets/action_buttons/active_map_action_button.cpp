/*
 * Takes the user from a job page to the map and selects the job there. A press records the screen
 * and the event, moves the menu bar to the map, turns the job layer on and, after kSelectionDelay,
 * taps the job by its id. The delayed tap uses nothing of the button, so it does not depend on the
 * page that the switch leaves behind.
 */
#include "active_map_action_button.h"

#include <QTimer>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_map_state.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/utils/map_layer_helper.h"

namespace tarnwell {

ActiveMapActionButton::ActiveMapActionButton(std::int64_t jobId)
    : ActiveMapActionButton(jobId, std::nullopt) {
}

ActiveMapActionButton::ActiveMapActionButton(std::int64_t jobId, std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)), jobId_(jobId) {
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::secondary)),
            &ActionButtonLook::clicked, this, &ActiveMapActionButton::press);
}

IActionButton* ActiveMapActionButton::clone() const {
    return new ActiveMapActionButton(jobId_, kCloneWidgetKey);
}

void ActiveMapActionButton::press() {
    ScreenTracker::setCurrentScreen(kScreenName);
    runDetached(sl().get<IAnalyticsService>()->logEvent(kEvent));
    if (auto menuBar = TopLevelBlocs::find<AppMenuBarCubit>(this)) {
        menuBar->menuBarStateChanged(AppMenuBarMapState());
    }
    MapLayerHelper::switchJobLayerOn(TopLevelBlocs::find<LayerSelectionCubit>(this));
    // The selection touches only the root's holder, which outlives the page.
    std::shared_ptr<JobSelectionCubit> selection = TopLevelBlocs::find<JobSelectionCubit>(this);
    if (selection == nullptr) {
        return;
    }
    // The timer's context is the selection holder, not this button, and the id is copied: a press
    // for job 42 still taps job 42 after the button is deleted. The captured pointer keeps the
    // holder alive until the timer fires.
    QTimer::singleShot(kSelectionDelay, selection.get(), [selection, jobId = jobId_] {
        runDetached(selection->tapOnJobById(jobId));
    });
}

}  // namespace tarnwell
