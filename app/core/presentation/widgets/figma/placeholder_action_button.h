#pragma once

#include "inactive_action_button.h"

namespace tarnwell {

// A disabled stand-in for a page action that no feature has registered a button for: a view of
// the constant its page places, and copies that show the keyed one.
class PlaceholderActionButton final : public InactiveActionButton {
    Q_OBJECT
public:
    struct Constants {
        ActionButtonConstant placed;
        ActionButtonConstant copied;
    };
    // A stand-in's two constants: the label and icon (empty for a label alone), light and
    // disabled, the copy's under the copy key.
    static Constants constantsOf(const QString& label, const QString& iconKey);

    // The constants outlive the button (each kind keeps its own for the process).
    explicit PlaceholderActionButton(const Constants& constants, QWidget* parent = nullptr);

    IActionButton* clone() const override;

private:
    PlaceholderActionButton(const Constants& constants, bool isCopy, QWidget* parent);

    const Constants* constants_;
};

}  // namespace tarnwell
