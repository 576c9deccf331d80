/*
 * Decides at construction whether the status gets a badge: pendingSync adds one to a margin-free
 * row, and any other value leaves badge_ null and the view explicitly hidden.
 */
#include "job_sync_status_render_widget.h"

#include <QHBoxLayout>

#include "pending_job_sync_status_widget.h"

namespace tarnwell {

JobSyncStatusRenderWidget::JobSyncStatusRenderWidget(JobSyncStatus status, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (status == JobSyncStatus::pendingSync) {
        badge_ = new PendingJobSyncStatusWidget();
        layout->addWidget(badge_);
    } else {
        hide();
    }
}

}  // namespace tarnwell
