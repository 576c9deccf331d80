/*
 * Chooses between the active and inactive "Save" faces and reports how a save ended. The base
 * class calls react() and then makeFace() for an arriving state, so a flag cleared in react()
 * already shows in the face drawn next. The active face starts the save; its result returns here
 * as a state.
 */
#include "save_form_button.h"

#include "core/presentation/utils/alert_helper.h"
#include "features/form/presentation/widgets/form_auto_save.h"
#include "save_form_button_active.h"
#include "save_form_button_inactive.h"

namespace tarnwell {

SaveFormButton::SaveFormButton(JobFormParams params, bool isCompleted)
    : SaveFormButton(params, isCompleted, std::nullopt) {
}

SaveFormButton::SaveFormButton(JobFormParams params, bool isCompleted,
                               std::optional<QString> viewKey)
    : FormStateButton(params, isCompleted, std::move(viewKey)) {
}

IActionButton* SaveFormButton::clone() const {
    return new SaveFormButton(params(), isCompleted(), kCloneWidgetKey);
}

// The state outranks the flag where it tells of completion. Forms generated for a completed job
// give false even with the flag false, while a loading state falls through to the flag.
bool SaveFormButton::isActiveFor(const FormActionState& state, bool localFlag) {
    if (std::holds_alternative<CompleteFormSuccessState>(state)) {
        return false;
    }
    if (std::holds_alternative<UncompleteFormSuccessState>(state)) {
        return true;
    }
    if (const auto* generated = std::get_if<FormGeneratedSuccessState>(&state)) {
        return !generated->isJobCompleted;
    }
    return !localFlag;
}

void SaveFormButton::react(const FormActionState& state) {
    const bool saved = std::holds_alternative<SaveFormSuccessState>(state);
    const bool unchanged = std::holds_alternative<SaveFormNoChangeState>(state);
    const auto* failed = std::get_if<SaveFormFailureState>(&state);
    // Other states leave the flag as it is and show no message.
    if (!saved && !unchanged && failed == nullptr) {
        return;
    }
    // The face is drawn for this state right after.
    setLocalFlagWithoutRedraw(false);
    if (failed != nullptr) {
        // An automatic save tells of its own failure, also when no page is left to show it.
        if (!FormAutoSave::isSaving(params().jobId)) {
            FormAutoSave::showSaveFailedNotice(failed->reason);
        }
    } else {
        // Reached for a saved or unchanged result, so saved alone picks the text.
        AlertHelper::showAlert(this, saved ? kSaved : kNoChange);
    }
}

QWidget* SaveFormButton::makeFace(const FormActionState& state, FormFaceRefresh) {
    // A save starting clears the flag before the face is chosen.
    if (std::holds_alternative<SaveFormLoadingState>(state)) {
        setLocalFlagWithoutRedraw(false);
    }
    if (isActiveFor(state, localFlag())) {
        // A face built during a save started by a press shares the busy flag, so a second press on
        // it is ignored.
        return new SaveFormButtonActive(params(), busy());
    }
    return new SaveFormButtonInactive();
}

}  // namespace tarnwell
