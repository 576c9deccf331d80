#pragma once

#include "core/presentation/widgets/figma/inactive_action_button.h"

namespace tarnwell {

// The disabled "Save" of a completed form; a tap on it is only logged.
class SaveFormButtonInactive final : public InactiveActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Save");

    // The keyless constant the save button shows, and the keyed one of every copy.
    static const ActionButtonConstant& placedConstant();
    static const ActionButtonConstant& copyConstant();

    SaveFormButtonInactive();

    IActionButton* clone() const override;

protected:
    // The disabled face passes its taps on to here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    explicit SaveFormButtonInactive(const ActionButtonConstant& constant);
};

}  // namespace tarnwell
