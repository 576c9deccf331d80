/*
 * Starts a background download and turns the signals of its task into the caller's callbacks. The
 * answer comes back as soon as the task is added and connected, so the end of the download is told
 * only through onCompleted or onFailed.
 */
#include "file_download_manager.h"

namespace tarnwell {

namespace {

// The task itself is the context of its connections: they go when it goes.
void listen(const std::shared_ptr<DownloadTask>& task,
            IFileDownloadManager::OnCompleted onCompleted, IFileDownloadManager::OnFailed onFailed,
            IFileDownloadManager::OnProgress onProgress) {
    // The connections get a plain pointer, so they add no owner that would keep the task alive.
    DownloadTask* source = task.get();
    QObject::connect(source, &DownloadTask::statusChanged, source,
                     [onCompleted = std::move(onCompleted),
                      onFailed = std::move(onFailed)](DownloadTaskStatus status) {
                         // Other statuses are passed over. Neither callback is tested before its
                         // call, so the caller has to give both; only onProgress may be left
                         // empty.
                         if (status == DownloadTaskStatus::completed) {
                             onCompleted();
                         } else if (status == DownloadTaskStatus::failed) {
                             onFailed();
                         }
                     });
    if (onProgress) {
        QObject::connect(source, &DownloadTask::progressChanged, source, std::move(onProgress));
    }
}

}  // namespace

FileDownloadManager::FileDownloadManager(std::shared_ptr<IBackgroundDownloadManager> downloads)
    : downloads_(std::move(downloads)) {
}

QCoro::Task<bool> FileDownloadManager::downloadFile(QString address, QString path,
                                                    OnCompleted onCompleted, OnFailed onFailed,
                                                    OnProgress onProgress) {
    const std::shared_ptr<DownloadTask> task = downloads_->add(std::move(address), std::move(path));
    // No task means that no callback will ever be called; false is the only sign of it.
    if (!task) {
        co_return false;
    }
    listen(task, std::move(onCompleted), std::move(onFailed), std::move(onProgress));
    co_return true;
}

}  // namespace tarnwell
