/*
 * Removes a job's pages from the two page stacks, closes the details hosts if one of those pages
 * was showing, and makes the job list drop the job. Hosts are found through the service locator or
 * the home widget and skipped when absent, so the call works whichever screens exist. The order
 * matters: whether a page is shown is read from the same stacks that are then emptied of the job's
 * pages.
 */
#include "job_pages_closer.h"

#include <memory>
#include <optional>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/screens/device_job_list.h"

namespace tarnwell {

namespace {

using Page = std::shared_ptr<RootContainer>;

// A null page belongs to no job, so callers can pass an empty host's page as it is.
bool isPageOfJob(const Page& page, std::int64_t jobId) {
    return page && page->owningJobId() == jobId;
}

// Looks at the top alone: a page of the job lower in the stack isn't on screen and is removed
// without closing the hosts.
bool stackTopIsOfJob(const DataStack<Page>& stack, std::int64_t jobId) {
    const std::optional<Page> top = stack.peekIfAny();
    return top && isPageOfJob(*top, jobId);
}

bool panelShowsJob(bool visible, const std::shared_ptr<IDetailsWidget>& panel, std::int64_t jobId) {
    return visible && panel && isPageOfJob(panel->rootContainer(), jobId);
}

// The page on screen, or the one a new screen would show from the stacks, is the job's.
bool jobPageIsShown(std::int64_t jobId) {
    // The stacks are asked first, as they need no registered service; the split panels are looked
    // at when neither top matches.
    if (stackTopIsOfJob(IDetailsWidget::visitedRootContainerStack(), jobId)
        || stackTopIsOfJob(IDetailsWidget::backableRootContainerStack(), jobId)) {
        return true;
    }
    if (!sl().isRegistered<SplitScreenCubit>()) {
        return false;
    }
    // A panel can hold a page while hidden, so visibility and owner are tested together.
    const SplitScreenState& split = sl().get<SplitScreenCubit>()->state();
    return panelShowsJob(split.isPanelTwoVisible(), split.panelTwoWidget(), jobId)
           || panelShowsJob(split.isPanelThreeVisible(), split.panelThreeWidget(), jobId);
}

// Asks before it fetches, so a service that isn't registered gives null and the caller can skip
// its step.
template <typename T>
std::shared_ptr<T> registeredOrNone() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

// Every host down, without asking their close callbacks: they would save the forms.
void closeEveryDetailsHost() {
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    if (const auto drawer = registeredOrNone<DrawerBloc>()) {
        drawer->add(DrawerEvent::CloseDrawerEvent);
    }
    // Windows are reached through the home widget, so without one this step is left out and the
    // rest still runs.
    if (QWidget* home = HomeScaffoldKey::current()) {
        if (const std::shared_ptr<WindowCubit> windows = WindowCubit::find(home)) {
            windows->closeAllWindows();
        }
    }
    if (const auto split = registeredOrNone<SplitScreenCubit>()) {
        split->displayPanelOneFullScreen();
    }
    // The job's panel rested while its forms were open beside it.
    if (const auto actionable = registeredOrNone<ActionableDetailsWidgetNotifier>()) {
        actionable->actionDetailsWidget();
    }
    if (const auto height = registeredOrNone<DrawerHeightNotifier>()) {
        height->resetDrawerHeight();
    }
}

// Searches the jobs of the given state. In a loading or error state that list is empty, so the
// result is false.
bool listsJob(const JobListState& state, std::int64_t jobId) {
    for (const JobModel& job : *state.jobs()) {
        if (job.id == jobId) {
            return true;
        }
    }
    return false;
}

// Takes the pointer by value, which keeps the cubit alive in the coroutine until the detached
// reload has finished.
[[nodiscard]] QCoro::Task<void> reloadJobList(std::shared_ptr<JobListCubit> jobList) {
    co_await jobList->refreshJobData();
}

void letJobListGoOf(std::int64_t jobId) {
    const auto jobList = registeredOrNone<JobListCubit>();
    if (!jobList) {
        return;
    }
    // Must come before the reload: refreshJobData carries the selected id over, and would keep
    // naming the job that has gone. The deselected state still has the old jobs, so the test below
    // can find it.
    if (jobList->state().selectedJob() == jobId) {
        jobList->unSelectCard();
    }
    // A list off screen is loaded afresh on every way back to it.
    if (DeviceJobList::globalKey() != nullptr && listsJob(jobList->state(), jobId)) {
        runDetached(reloadJobList(jobList));
    }
}

}  // namespace

void JobPagesCloser::closePagesOf(std::int64_t jobId) {
    // Taken before the removal below, after which the job's page could no longer be found on top
    // of a stack.
    const bool shown = jobPageIsShown(jobId);
    const auto ofJob = [jobId](const Page& page) {
        return isPageOfJob(page, jobId);
    };
    IDetailsWidget::visitedRootContainerStack().removeWhere(ofJob);
    IDetailsWidget::backableRootContainerStack().removeWhere(ofJob);
    // With pages A and B stacked and B on top, closing A's job just removes A; closing B's job
    // also takes down the hosts.
    if (shown) {
        closeEveryDetailsHost();
    }
    letJobListGoOf(jobId);
}

}  // namespace tarnwell
