/*
 * Shows either the complete or the uncomplete button for a job's forms and switches between them
 * as the form actions change state. A generated state decides by its own completion value; for
 * other states the local flag decides, which react updates from the outcomes. Both faces get the
 * same params and busy value.
 */
#include "complete_or_uncomplete_form_button.h"

#include "complete_form_button.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "form_outcome_alert.h"
#include "uncomplete_form_button.h"

namespace tarnwell {

CompleteOrUncompleteFormButton::CompleteOrUncompleteFormButton(JobFormParams params,
                                                               bool isCompleted)
    : CompleteOrUncompleteFormButton(params, isCompleted, std::nullopt) {
}

CompleteOrUncompleteFormButton::CompleteOrUncompleteFormButton(JobFormParams params,
                                                               bool isCompleted,
                                                               std::optional<QString> viewKey)
    : FormStateButton(params, isCompleted, std::move(viewKey)) {
}

IActionButton* CompleteOrUncompleteFormButton::clone() const {
    return new CompleteOrUncompleteFormButton(params(), isCompleted(), kCloneWidgetKey);
}

// A generated state outweighs the flag: with localFlag true and isJobCompleted false the result is
// false, and the complete button is shown.
bool CompleteOrUncompleteFormButton::isEditFor(const FormActionState& state, bool localFlag) {
    if (const auto* generated = std::get_if<FormGeneratedSuccessState>(&state)) {
        return generated->isJobCompleted;
    }
    return localFlag;
}

void CompleteOrUncompleteFormButton::react(const FormActionState& state) {
    if (std::holds_alternative<CompleteFormSuccessState>(state)) {
        setLocalFlag(true);
        FormOutcomeAlert::completeFormSuccess(this);
    } else if (std::holds_alternative<CompleteFormFailureState>(state)) {
        // The forms stay open: the flag stays as it was, so "Edit" never stands for a form
        // that is not complete.
        FormOutcomeAlert::completeFormFailure(this);
    } else if (const auto* failed = std::get_if<UncompleteFormFailureState>(&state)) {
        // The uncompleting failed, so the forms are still complete; the flag is set to true so
        // that the uncomplete button stays on offer.
        setLocalFlag(true);
        FormOutcomeAlert::uncompleteFormFailure(this, failed->text);
    }
}

// A generated state carries its own completion value, so it can change the face even when the
// local flag stays the same.
bool CompleteOrUncompleteFormButton::redrawsFor(const FormActionState& state) const {
    return std::holds_alternative<FormGeneratedSuccessState>(state);
}

QWidget* CompleteOrUncompleteFormButton::makeFace(const FormActionState& state, FormFaceRefresh) {
    // Records a job counted as completed while the state is not a generated one, when the choice
    // of face rests on the local flag alone.
    if (!std::holds_alternative<FormGeneratedSuccessState>(state) && isCompleted()) {
        logEventInBackground(kErrorEvent, Json{{"form_status", toString(state).toStdString()}});
    }
    if (isEditFor(state, localFlag())) {
        return new UncompleteFormButton(params(), busy());
    }
    return new CompleteFormButton(params(), busy());
}

}  // namespace tarnwell
