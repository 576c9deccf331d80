#pragma once

#include <QSet>
#include <optional>

#include "core/platform/i_platform.h"
#include "i_file_storage_manager.h"

namespace tarnwell {

// The folders of the current platform (Platform::current) for the registration last switched
// to. A name that is taken, on disk or by a path handed out, moves into a sub-folder "0", then
// "0" inside that, and so on: a file is never overwritten and the returned path's folder
// exists. Job ids must be one folder name (not empty, no separator, not "." or "..").
class FileStorageManager final : public IFileStorageManager {
public:
    void switchInstance(QString erpInstanceCode, std::int64_t userId) override;

    [[nodiscard]] QCoro::Task<QString> getPhotoPath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getVideoPath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getSignaturePath(QString jobId, QString fileName) override;
    // Always a "location.txt", whatever the name given.
    [[nodiscard]] QCoro::Task<QString> getMapPath(QString jobId, QString fileName) override;
    // The job folder itself is not created.
    [[nodiscard]] QCoro::Task<QString> getMediaFolder(QString jobId) override;
    [[nodiscard]] QCoro::Task<QString> getAttachmentsPath(QString fileName) override;
    [[nodiscard]] QCoro::Task<void> deleteJobFilesFolder(QString jobId) override;
    [[nodiscard]] QCoro::Task<bool> holdsJobFiles(QString jobId) override;
    void releasePath(const QString& path) override;

    // The ERP instance's attachments folder below the shared data folder; nothing is created.
    static QString attachmentsFolder(const IPlatform& platform, const QString& erpInstanceCode);
    // One base name that stays inside its folder: separators, ":", control characters and
    // Windows' reserved characters become "_", trailing dots and blanks go, a Windows device
    // name gets a leading "_", and a name with nothing left is "attachment".
    static QString safeAttachmentName(const QString& fileName);

private:
    QString createMediaFilePath(const QString& kind, const QString& jobId, const QString& fileName);
    QString createUniqueFilePath(const QString& folder, const QString& fileName);
    bool isTaken(const QString& path);
    QString jobFolder(const QString& jobId) const;
    const QString& erpInstanceCode() const;

    std::optional<QString> erpInstanceCode_;
    std::optional<std::int64_t> userId_;
    QSet<QString> reserved_;
};

}  // namespace tarnwell
