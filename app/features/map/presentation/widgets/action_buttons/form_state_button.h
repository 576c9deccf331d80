#pragma once

#include <QPointer>
#include <optional>

#include "core/presentation/widgets/figma/i_action_button.h"
#include "features/form/domain/job_form_params.h"
#include "features/form/presentation/cubit/form_action_state.h"
#include "form_button_face.h"

namespace tarnwell {

class FormActionCubit;

// What made a form button draw its face again.
enum class FormFaceRefresh { creation, holderState, flagChange };

// A forms page button that follows the form actions while shown: its face comes from their
// state and its own flag, which starts as the form's completion when the button was made and
// lasts as long as the button. A state emitted while it is hidden, or after it has gone,
// reaches nothing.
class FormStateButton : public IActionButton {
    Q_OBJECT
public:
    const JobFormParams& params() const { return params_; }
    bool isCompleted() const { return isCompleted_; }
    bool localFlag() const { return localFlag_; }
    QWidget* face() const { return face_; }

protected:
    FormStateButton(JobFormParams params, bool isCompleted, std::optional<QString> viewKey);

    // The outcome reaction to an arriving state, before the face is drawn for it.
    virtual void react(const FormActionState& state) = 0;
    // Whether an arriving state draws the face again.
    virtual bool redrawsFor(const FormActionState& state) const = 0;
    // The face for the state the button follows now.
    virtual QWidget* makeFace(const FormActionState& state, FormFaceRefresh refresh) = 0;

    // Draws the face again from the same state only when the flag changes.
    void setLocalFlag(bool value);
    // Only for a change the face drawn next for the arriving state already shows.
    void setLocalFlagWithoutRedraw(bool value) { localFlag_ = value; }
    const FormButtonFace::Busy& busy() const { return busy_; }

    bool event(QEvent* event) override;

private:
    void followHolder();
    void arrive(const FormActionState& state);
    void showFace(FormFaceRefresh refresh);

    JobFormParams params_;
    bool isCompleted_;
    bool localFlag_;
    FormButtonFace::Busy busy_ = std::make_shared<bool>(false);
    // The state the face is drawn from; none before the button is first shown.
    std::optional<FormActionState> faceState_;
    QPointer<QWidget> face_;
    bool placed_ = false;
};

}  // namespace tarnwell
