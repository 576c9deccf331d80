#pragma once

#include <QObject>
#include <QString>

#include "download_task_status.h"

namespace tarnwell {

// One download of an address into a file path, as the background download manager reports it.
// Its signals come on the thread it lives on (the UI thread); a final status is never left.
class DownloadTask : public QObject {
    Q_OBJECT

public:
    DownloadTask(QString address, QString path);

    const QString& address() const { return address_; }
    const QString& path() const { return path_; }
    DownloadTaskStatus status() const { return status_; }
    double progress() const { return progress_; }

    // For the manager (and fakes): a change is signalled, a repeat or a change after a final
    // status is not.
    void setStatus(DownloadTaskStatus status);
    // Clamped to 0 to 1.
    void setProgress(double progress);

    bool isFinished() const;

signals:
    void statusChanged(tarnwell::DownloadTaskStatus status);
    void progressChanged(double progress);

private:
    QString address_;
    QString path_;
    DownloadTaskStatus status_ = DownloadTaskStatus::enqueued;
    double progress_ = 0.0;
};

}  // namespace tarnwell
