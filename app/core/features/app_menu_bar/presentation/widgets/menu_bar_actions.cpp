/*
 * Carries out what the menu bar's buttons ask for: selecting a tab, resetting the job list and
 * opening the map. Selections end in AppMenuBarCubit::menuBarStateChanged(), while the job and map
 * features are reached through interfaces that may not be registered.
 */
#include "menu_bar_actions.h"

#include <QWidget>

#include "core/features/app_menu_bar/domain/i_job_list_state_resetter.h"
#include "core/features/app_menu_bar/domain/i_map_layer_visibility_updater.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_map_state.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

std::shared_ptr<AppMenuBarCubit> MenuBarActions::cubitFor(const QWidget* context) {
    // The cubit provided around the widget takes precedence; the service locator's is the
    // fallback.
    if (TopLevelBlocs* blocs = TopLevelBlocs::of(context)) {
        return blocs->get<AppMenuBarCubit>();
    }
    return sl().get<AppMenuBarCubit>();
}

void MenuBarActions::select(const QWidget* context, const AppMenuBarState& state) {
    cubitFor(context)->menuBarStateChanged(state);
}

void MenuBarActions::resetJobListStates(QWidget* context) {
    if (sl().isRegistered<IJobListStateResetter>()) {
        sl().get<IJobListStateResetter>()->resetJobListStates(context);
    }
}

void MenuBarActions::showMapAfterLayerUpdate(QWidget* context) {
    // The cubit is resolved before the task starts, so the coroutine never has to use the widget
    // after a suspension.
    runDetached(context, updateLayersThenSelectMap(cubitFor(context)));
}

// Takes the pointer by value so that the coroutine frame keeps the cubit alive across the
// co_await.
QCoro::Task<void> MenuBarActions::updateLayersThenSelectMap(
    std::shared_ptr<AppMenuBarCubit> cubit) {
    if (sl().isRegistered<IMapLayerVisibilityUpdater>()) {
        const std::shared_ptr<IMapLayerVisibilityUpdater> updater =
            sl().get<IMapLayerVisibilityUpdater>();
        // Awaited first, so the map tab is selected after the update has finished; if it throws,
        // the tab is not selected.
        co_await updater->setMapLayerVisibility();
    }
    cubit->menuBarStateChanged(AppMenuBarMapState());
}

}  // namespace tarnwell
