/*
 * Gives StatusPill a completed job's label and colours, the fill with an alpha of 128 out of 255.
 */
#include "completed_job_lifecycle_status_widget.h"

namespace tarnwell {

CompletedJobLifecycleStatusWidget::CompletedJobLifecycleStatusWidget(QWidget* parent)
    : StatusPill(QStringLiteral("Completed"), QColor(0xFF00A79Du), QColor(204, 246, 243, 128),
                 parent) {
    setObjectName(QStringLiteral("CompletedJobLifecycleStatusWidget"));
}

}  // namespace tarnwell
