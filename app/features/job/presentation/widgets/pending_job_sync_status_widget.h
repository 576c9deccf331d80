#pragma once

#include <QWidget>

namespace tarnwell {

// The badge of a completed job that waits for upload: the pending-sync icon and "Pending sync".
class PendingJobSyncStatusWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 16;
    static inline const QString kIcon =
        QStringLiteral("assets/icons/job/job_pending_sync_status_icon.svg");

    explicit PendingJobSyncStatusWidget(QWidget* parent = nullptr);
};

}  // namespace tarnwell
