#pragma once

#include "form_state_button.h"

namespace tarnwell {

// "Complete" or "Edit" of the forms page. Its face follows the last forms generation (whether
// the job is completed); before one arrives, its own flag. The completion outcomes open their
// alerts.
class CompleteOrUncompleteFormButton final : public FormStateButton {
    Q_OBJECT
public:
    static inline const QString kErrorEvent = QStringLiteral("error_edit_button");

    CompleteOrUncompleteFormButton(JobFormParams params, bool isCompleted);

    IActionButton* clone() const override;
    // Whether the face for the state and flag is "Edit".
    static bool isEditFor(const FormActionState& state, bool localFlag);

protected:
    void react(const FormActionState& state) override;
    bool redrawsFor(const FormActionState& state) const override;
    QWidget* makeFace(const FormActionState& state, FormFaceRefresh refresh) override;

private:
    CompleteOrUncompleteFormButton(JobFormParams params, bool isCompleted,
                                   std::optional<QString> viewKey);
};

}  // namespace tarnwell
