#pragma once

#include "core/presentation/widgets/figma/inactive_action_button.h"

namespace tarnwell {

// The disabled "Capture" of a split-screen job page whose details view is not actionable.
class InactiveCaptureActionButton final : public InactiveActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Capture");
    static inline const QString kIcon = QStringLiteral("assets/icons/job/job_capture_icon.svg");

    // The keyless constant pages place, and the keyed one of every copy.
    static const ActionButtonConstant& placedConstant();
    static const ActionButtonConstant& copyConstant();

    // A view of the keyless constant.
    InactiveCaptureActionButton();

    IActionButton* clone() const override;

private:
    explicit InactiveCaptureActionButton(const ActionButtonConstant& constant);
};

}  // namespace tarnwell
