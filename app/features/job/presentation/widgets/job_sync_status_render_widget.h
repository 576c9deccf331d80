#pragma once

#include <QWidget>

#include "features/job/domain/job_sync_status.h"

namespace tarnwell {

// The sync badge of a status: only pending sync has one; otherwise the view takes no room.
class JobSyncStatusRenderWidget final : public QWidget {
    Q_OBJECT
public:
    explicit JobSyncStatusRenderWidget(JobSyncStatus status, QWidget* parent = nullptr);

    // Nothing for a status without a badge.
    QWidget* badge() const { return badge_; }

private:
    QWidget* badge_ = nullptr;
};

}  // namespace tarnwell
