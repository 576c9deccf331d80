/*
 * Starts a save from the active face, then refreshes the job list. The work holds no pointer to
 * the face, which may be replaced meanwhile.
 */
#include "save_form_button_active.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"

namespace tarnwell {

namespace {

// Holds its holders: the face goes when the save's loading state rebuilds the button.
[[nodiscard]] QCoro::Task<void> saveFormThenRefreshJobs(
    std::shared_ptr<FormActionCubit> formActions, std::shared_ptr<JobListCubit> jobList,
    JobFormParams params) {
    // The refresh waits for the save to end; if the save throws, it is skipped.
    co_await formActions->saveForm(params);
    if (jobList != nullptr) {
        co_await jobList->refreshJobData();
    }
}

}  // namespace

SaveFormButtonActive::SaveFormButtonActive(JobFormParams params, Busy busy, QWidget* parent)
    : FormButtonFace(params, std::move(busy), kLabel, ActionButtonVariant::secondary, parent) {
}

void SaveFormButtonActive::press() {
    const std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(this);
    if (formActions == nullptr || !isIdle()) {
        return;
    }
    // Looked up while the face is still in the widget tree.
    std::shared_ptr<JobListCubit> jobList = TopLevelBlocs::find<JobListCubit>(this);
    logEventWithContainerView(this, kEvent, Json{{"button_state", "enabled"}});
    // The coroutine starts at once, so the button may already have swapped this face out;
    // deleteLater() keeps it valid until press() returns.
    runWhileBusy(saveFormThenRefreshJobs(formActions, std::move(jobList), params()));
}

}  // namespace tarnwell
