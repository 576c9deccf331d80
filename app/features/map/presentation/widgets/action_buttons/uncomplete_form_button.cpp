/*
 * Asks the form actions to reopen the job's forms and hands the returned task to runWhileBusy().
 */
#include "uncomplete_form_button.h"

#include "core/presentation/app/top_level_blocs.h"
#include "features/form/presentation/cubit/form_action_cubit.h"

namespace tarnwell {

UncompleteFormButton::UncompleteFormButton(JobFormParams params, Busy busy, QWidget* parent)
    : FormButtonFace(params, std::move(busy), kLabel, ActionButtonVariant::primary, parent) {
}

void UncompleteFormButton::press() {
    const std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(this);
    // A press that finds no form actions, or comes while the button is not idle, sends nothing.
    if (formActions == nullptr || !isIdle()) {
        return;
    }
    runWhileBusy(formActions->uncompleteForm(UncompleteFormParam{params().jobId}));
}

}  // namespace tarnwell
