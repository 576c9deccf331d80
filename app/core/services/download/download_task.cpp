/*
 * Stores a download's status and progress and signals real changes only; once the status is
 * completed or failed, both setters do nothing, so final progress must be set before it.
 */
#include "download_task.h"

#include <algorithm>

namespace tarnwell {

DownloadTask::DownloadTask(QString address, QString path)
    : address_(std::move(address)), path_(std::move(path)) {
}

void DownloadTask::setStatus(DownloadTaskStatus status) {
    if (status == status_ || isFinished()) {
        return;
    }
    // Stored before the signal, so a slot calling status() reads the new value.
    status_ = status;
    emit statusChanged(status);
}

void DownloadTask::setProgress(double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    if (clamped == progress_ || isFinished()) {
        return;
    }
    progress_ = clamped;
    emit progressChanged(clamped);
}

bool DownloadTask::isFinished() const {
    return status_ == DownloadTaskStatus::completed || status_ == DownloadTaskStatus::failed;
}

}  // namespace tarnwell
