#pragma once

#include "action_button_constant.h"
#include "i_action_button.h"

namespace tarnwell {

// A disabled action button without fields: a view of one of its kind's two constants. A press
// does nothing. Kinds give the constants and their clone, a view of the keyed one.
class InactiveActionButton : public IActionButton {
    Q_OBJECT
public:
    // The constant the view shows; the copies of a kind all show the same one.
    const ActionButtonConstant& constant() const { return *constant_; }

protected:
    explicit InactiveActionButton(const ActionButtonConstant& constant, QWidget* parent = nullptr);

private:
    const ActionButtonConstant* constant_;
};

}  // namespace tarnwell
