/*
 * Downloads one attachment to a path obtained from storage and records how it ended in the file
 * table. The path and ids are fixed before the download begins, and the callbacks share them.
 * Success and failure are written from the callbacks, while a download that never starts only
 * gives its path back.
 */
#include "attachment_download_manager.h"

#include <QDebug>

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

namespace {

// The callbacks hold what they write with, so an outcome that arrives after its run, or after
// the services' owner went, is still recorded.
struct Outcome {
    std::shared_ptr<IFileDataAccess> fileDataAccess;
    std::shared_ptr<IFileStorageManager> storage;
    std::int64_t erpInstanceId = 0;
    std::int64_t fileId = 0;
    QString path;

    // The callback returns nothing and cannot await, so the write runs detached. The path is kept,
    // because the saved row now refers to it.
    void completed() const {
        const std::optional<DateTime> now = DateTime::now().toUtc();
        runDetached(fileDataAccess->saveDownloadFile(FileDownloadStatus::downloaded, now, fileId,
                                                     path, erpInstanceId));
    }
    void failed() const {
        // The path is released and the row is saved with neither path nor time, so a failed file
        // does not point to a local copy.
        storage->releasePath(path);
        runDetached(fileDataAccess->saveDownloadFile(
            FileDownloadStatus::downloadfailed, std::nullopt, fileId, std::nullopt, erpInstanceId));
    }
};

void logProgress(double fraction) {
    // A fraction of 0.25 logs "PercentComplete: 25"; noquote keeps Qt from putting quotation marks
    // around the text.
    qInfo().noquote() << QStringLiteral("PercentComplete: ") + QString::number(fraction * 100);
}

}  // namespace

AttachmentDownloadManager::AttachmentDownloadManager(
    std::shared_ptr<IFileDownloadManager> downloads,
    std::shared_ptr<IFileDataAccess> fileDataAccess, std::shared_ptr<IFileStorageManager> storage)
    : downloads_(std::move(downloads)),
      fileDataAccess_(std::move(fileDataAccess)),
      storage_(std::move(storage)) {
}

void AttachmentDownloadManager::setInstance(QString erpInstanceCode, std::int64_t userId) {
    // Only storage is switched. Downloads already under way keep their captured path, and the
    // numeric instance id for the table comes from each downloadAttachment call.
    storage_->switchInstance(std::move(erpInstanceCode), userId);
}

QCoro::Task<void> AttachmentDownloadManager::downloadAttachment(std::int64_t erpInstanceId,
                                                                std::int64_t fileId,
                                                                QString address, QString fileName) {
    const QString path = co_await storage_->getAttachmentsPath(std::move(fileName));
    // One shared, constant outcome serves both callbacks, so neither refers to this object or to
    // the coroutine's locals.
    const auto outcome = std::make_shared<const Outcome>(
        Outcome{fileDataAccess_, storage_, erpInstanceId, fileId, path});
    IFileDownloadManager::OnCompleted onCompleted = [outcome] {
        outcome->completed();
    };
    IFileDownloadManager::OnFailed onFailed = [outcome] {
        outcome->failed();
    };
    IFileDownloadManager::OnProgress onProgress = &logProgress;
    const bool started =
        co_await downloads_->downloadFile(std::move(address), path, std::move(onCompleted),
                                          std::move(onFailed), std::move(onProgress));
    if (!started) {
        // No status is written in this case, so the file's row stays as it was.
        storage_->releasePath(path);
    }
}

}  // namespace tarnwell
