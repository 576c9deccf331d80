#pragma once

#include "form_state_button.h"

namespace tarnwell {

// "Save" of the forms page: active or inactive by the form actions' state and its own flag,
// which a save clears; it tells the user how each save ended.
class SaveFormButton final : public FormStateButton {
    Q_OBJECT
public:
    static inline const QString kSaved = QStringLiteral("Your changes have been saved!");
    static inline const QString kNoChange = QStringLiteral("You haven\u2019t made any changes");

    SaveFormButton(JobFormParams params, bool isCompleted);

    IActionButton* clone() const override;
    // Whether the face for the state and flag is the active "Save".
    static bool isActiveFor(const FormActionState& state, bool localFlag);

protected:
    void react(const FormActionState& state) override;
    bool redrawsFor(const FormActionState&) const override { return true; }
    QWidget* makeFace(const FormActionState& state, FormFaceRefresh refresh) override;

private:
    SaveFormButton(JobFormParams params, bool isCompleted, std::optional<QString> viewKey);
};

}  // namespace tarnwell
