#pragma once

#include <QWidget>

#include "features/job/domain/job_lifecycle_status.h"

namespace tarnwell {

// The lifecycle badge of a status: assigned, in progress and completed have one; unassigned,
// overdue and cancelled none, and the view then takes no room.
class JobLifecycleStatusRenderWidget final : public QWidget {
    Q_OBJECT
public:
    explicit JobLifecycleStatusRenderWidget(JobLifecycleStatus status, QWidget* parent = nullptr);

    // Nothing for a status without a badge.
    QWidget* badge() const { return badge_; }

private:
    QWidget* badge_ = nullptr;
};

}  // namespace tarnwell
