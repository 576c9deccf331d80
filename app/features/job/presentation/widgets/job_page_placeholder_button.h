#pragma once

#include "core/presentation/widgets/figma/inactive_action_button.h"

namespace tarnwell {

// A disabled stand-in for a job page action that no feature has registered a button for.
class JobPagePlaceholderButton final : public InactiveActionButton {
    Q_OBJECT
public:
    // The stand-ins of "Jobs" and "Delete".
    static JobPagePlaceholderButton* jobList();
    static JobPagePlaceholderButton* deleteJob();

    IActionButton* clone() const override;

private:
    JobPagePlaceholderButton(const ActionButtonConstant& constant,
                             const ActionButtonConstant& copyConstant);

    const ActionButtonConstant* copyConstant_;
};

}  // namespace tarnwell
