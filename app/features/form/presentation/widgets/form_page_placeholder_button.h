#pragma once

#include "core/presentation/widgets/figma/inactive_action_button.h"

namespace tarnwell {

// A disabled stand-in for a forms page action that no feature has registered a button for.
class FormPagePlaceholderButton final : public InactiveActionButton {
    Q_OBJECT
public:
    // The stand-ins of "Save" and of "Complete" (or "Edit" for a completed form).
    static FormPagePlaceholderButton* save();
    static FormPagePlaceholderButton* completeOrEdit(bool isCompleted);

    IActionButton* clone() const override;

private:
    FormPagePlaceholderButton(const ActionButtonConstant& constant,
                              const ActionButtonConstant& copyConstant);

    const ActionButtonConstant* copyConstant_;
};

}  // namespace tarnwell
