/*
 * Builds the alerts for a finished completion or a failed uncompletion. They are given the
 * context's window, not the context, so they need not depend on a button face that is soon
 * replaced.
 */
#include "form_outcome_alert.h"

#include <QWidget>

#include "core/presentation/screens/alert_overlay.h"

namespace tarnwell {

AlertOverlay* FormOutcomeAlert::completeFormSuccess(QWidget* context) {
    return new AlertOverlay(kCompletedTitle, kCompletedMessage, kOk, context->window());
}

AlertOverlay* FormOutcomeAlert::completeFormFailure(QWidget* context) {
    return new AlertOverlay(kMissedTitle, kMissedMessage, kOk, context->window());
}

AlertOverlay* FormOutcomeAlert::uncompleteFormFailure(QWidget* context, const QString& message) {
    return new AlertOverlay(kUncompleteFailedTitle, message, kOk, context->window());
}

}  // namespace tarnwell
