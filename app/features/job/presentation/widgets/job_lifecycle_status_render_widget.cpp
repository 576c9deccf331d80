/*
 * Picks the badge for a status once, at construction, and puts it in a margin-free row of fixed
 * size, so another status needs a new widget.
 */
#include "job_lifecycle_status_render_widget.h"

#include <QHBoxLayout>

#include "assigned_job_lifecycle_status_widget.h"
#include "completed_job_lifecycle_status_widget.h"
#include "in_progress_job_lifecycle_status_widget.h"

namespace tarnwell {

namespace {

// The badge comes back without a parent; adding it to the layout is what gives it an owner. With
// no default case, compilers that check enum switches can warn about an unhandled status.
QWidget* badgeOf(JobLifecycleStatus status) {
    switch (status) {
        case JobLifecycleStatus::assigned:
            return new AssignedJobLifecycleStatusWidget();
        case JobLifecycleStatus::inProgress:
            return new InProgressJobLifecycleStatusWidget();
        case JobLifecycleStatus::completed:
            return new CompletedJobLifecycleStatusWidget();
        case JobLifecycleStatus::unassigned:
        case JobLifecycleStatus::overdue:
        case JobLifecycleStatus::cancelled:
            break;
    }
    return nullptr;
}

}  // namespace

JobLifecycleStatusRenderWidget::JobLifecycleStatusRenderWidget(JobLifecycleStatus status,
                                                               QWidget* parent)
    : QWidget(parent), badge_(badgeOf(status)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (badge_ != nullptr) {
        layout->addWidget(badge_);
    } else {
        // An explicit hide also holds when the parent is shown later, and layouts skip hidden
        // widgets.
        hide();
    }
}

}  // namespace tarnwell
