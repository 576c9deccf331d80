/*
 * Keeps one face in the button's layout and swaps it when the followed state or the local flag
 * changes. The first show draws from the holder's current state; later states reach arrive(),
 * which reacts first and redraws second.
 */
#include "form_state_button.h"

#include <QEvent>
#include <QLayout>

#include "core/presentation/app/top_level_blocs.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "shown_state_follower.h"

namespace tarnwell {

FormStateButton::FormStateButton(JobFormParams params, bool isCompleted,
                                 std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)),
      params_(params),
      isCompleted_(isCompleted),
      localFlag_(isCompleted) {
    new ShownStateFollower(
        this, [](const QWidget* view) { return TopLevelBlocs::find<FormActionCubit>(view); },
        [this](const std::shared_ptr<StateHolderBase>& holder) {
            arrive(static_cast<const FormActionCubit&>(*holder).state());
        });
}

bool FormStateButton::event(QEvent* event) {
    // The first face comes from the holder's state when the button is put in place.
    if (event->type() == QEvent::Show && !placed_) {
        // Set once, so showing the button again does not rebuild the face here.
        placed_ = true;
        followHolder();
    }
    return IActionButton::event(event);
}

void FormStateButton::followHolder() {
    const std::shared_ptr<FormActionCubit> holder = TopLevelBlocs::find<FormActionCubit>(this);
    // Without a cubit the initial state stands in, so showFace() has a state to read.
    faceState_ = holder != nullptr ? holder->state() : FormActionState(FormActionInitialState());
    showFace(FormFaceRefresh::creation);
}

void FormStateButton::arrive(const FormActionState& state) {
    // The reaction may open an alert or run code that deletes the button; the guard is checked
    // before members are touched again.
    QPointer<FormStateButton> self(this);
    react(state);
    if (self == nullptr || !redrawsFor(state)) {
        return;
    }
    faceState_ = state;
    showFace(FormFaceRefresh::holderState);
}

void FormStateButton::setLocalFlag(bool value) {
    if (localFlag_ == value) {
        return;
    }
    localFlag_ = value;
    // Before the first show there is no state to draw from, and the new flag is picked up then.
    if (faceState_.has_value()) {
        showFace(FormFaceRefresh::flagChange);
    }
}

void FormStateButton::showFace(FormFaceRefresh refresh) {
    QWidget* next = makeFace(*faceState_, refresh);
    if (face_ != nullptr) {
        layout()->removeWidget(face_);
        face_->hide();
        // Deferred, because a click handler of the old face may still be running.
        face_->deleteLater();
    }
    face_ = next;
    layout()->addWidget(next);
}

}  // namespace tarnwell
