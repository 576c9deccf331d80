/*
 * Raises the error alert over the context's whole window; the context must not be null.
 */
#include "prompt_dialog.h"

#include <QWidget>

#include "alert_overlay.h"

namespace tarnwell {

AlertOverlay* PromptDialog::errorDialog(QWidget* context, const QString& message) {
    return new AlertOverlay(kErrorTitle, message, kOk, context->window());
}

}  // namespace tarnwell
