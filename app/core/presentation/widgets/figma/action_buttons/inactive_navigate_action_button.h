#pragma once

#include "core/presentation/widgets/figma/inactive_action_button.h"

namespace tarnwell {

// The disabled "Navigate" of a job page whose job cannot be deleted.
class InactiveNavigateActionButton final : public InactiveActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Navigate");
    static inline const QString kIcon =
        QStringLiteral("assets/icons/job/inactive_navigation_icon.svg");

    // The keyless constant pages place, and the keyed one of every copy.
    static const ActionButtonConstant& placedConstant();
    static const ActionButtonConstant& copyConstant();

    // A view of the keyless constant.
    InactiveNavigateActionButton();

    IActionButton* clone() const override;

private:
    explicit InactiveNavigateActionButton(const ActionButtonConstant& constant);
};

}  // namespace tarnwell
