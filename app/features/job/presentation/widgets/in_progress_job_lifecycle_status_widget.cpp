/*
 * Gives StatusPill the label of a job in progress and a fill the caller may replace.
 */
#include "in_progress_job_lifecycle_status_widget.h"

namespace tarnwell {

QColor InProgressJobLifecycleStatusWidget::defaultFillColor() {
    QColor fill(0xFF7827FFu);
    // QColor ignores the alpha byte when made from one number, so the alpha is set separately.
    fill.setAlpha(25);
    return fill;
}

InProgressJobLifecycleStatusWidget::InProgressJobLifecycleStatusWidget(QColor fillColor,
                                                                       QWidget* parent)
    : StatusPill(QStringLiteral("In Progress"), QColor(0xFF601FCCu), fillColor, parent) {
    setObjectName(QStringLiteral("InProgressJobLifecycleStatusWidget"));
}

}  // namespace tarnwell
