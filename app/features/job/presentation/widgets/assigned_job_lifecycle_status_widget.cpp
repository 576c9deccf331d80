/*
 * Fixes the label and the two colours that StatusPill is given for an assigned job.
 */
#include "assigned_job_lifecycle_status_widget.h"

namespace tarnwell {

AssignedJobLifecycleStatusWidget::AssignedJobLifecycleStatusWidget(QWidget* parent)
    : StatusPill(QStringLiteral("Assigned"), QColor(0xFF6C7488u), QColor(0xFFF5F5F5u), parent) {
    setObjectName(QStringLiteral("AssignedJobLifecycleStatusWidget"));
}

}  // namespace tarnwell
