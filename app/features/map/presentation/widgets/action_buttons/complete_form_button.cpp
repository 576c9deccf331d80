/*
 * Starts completing the job's forms on a press and logs the event just before. A press is dropped
 * when no form actions are found or the button is not idle, so a second press during the work is
 * neither logged nor run.
 */
#include "complete_form_button.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "features/form/presentation/cubit/form_action_cubit.h"

namespace tarnwell {

CompleteFormButton::CompleteFormButton(JobFormParams params, Busy busy, QWidget* parent)
    : FormButtonFace(params, std::move(busy), kLabel, ActionButtonVariant::primary, parent) {
}

void CompleteFormButton::press() {
    const std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(this);
    if (formActions == nullptr || !isIdle()) {
        return;
    }
    // The state can be given as enabled outright, since a press while busy has already returned.
    logEventWithContainerView(this, kEvent, Json{{"button_state", "enabled"}});
    runWhileBusy(formActions->completeForm(params()));
}

}  // namespace tarnwell
