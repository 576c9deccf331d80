/*
 * Holds one flag, true at first, and signals after storing a new value; setting the value already
 * held does nothing.
 */
#include "actionable_details_widget_notifier.h"

namespace tarnwell {

void ActionableDetailsWidgetNotifier::actionDetailsWidget() {
    setActionable(true);
}

void ActionableDetailsWidgetNotifier::inactionDetailsWidget() {
    setActionable(false);
}

void ActionableDetailsWidgetNotifier::setActionable(bool actionable) {
    if (actionable == actionable_) {
        return;
    }
    actionable_ = actionable;
    emit changed();
}

}  // namespace tarnwell
