/*
 * Clears the details pages and their managers, then returns the list to its initial state and, on
 * a tablet, the split screen to one panel.
 */
#include "job_list_state_helper.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "job_list_cubit.h"

namespace tarnwell {

void JobListStateHelper::resetJobListStates(QWidget* context) {
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    // The cubit may be missing above this widget; the other steps don't depend on it.
    if (const std::shared_ptr<JobListCubit> cubit = JobListCubit::of(context)) {
        cubit->resetJobListState();
    }
    if (DeviceManager::isTablet(context)) {
        SplitScreenCubit::of(context)->displayPanelOneFullScreen();
    }
}

}  // namespace tarnwell
