#include "file_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/error/file_system_exception.h"
#include "core/platform/platform.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/erp_instance/domain/erp_instance_code.h"
#include "file_storage_manager.h"

namespace tarnwell {

namespace {

// A regular file, reached through no link, inside the folder.
bool isAttachmentIn(const QString& folder, const QString& path) {
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile()) {
        return false;
    }
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalFile.isEmpty()
           && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

void deleteAttachments(const QString& folder, const std::vector<FileModel>& files) {
    for (const FileModel& file : files) {
        if (!file.localPath || !isAttachmentIn(folder, *file.localPath)) {
            continue;
        }
        QFile local(*file.localPath);
        if (!local.remove()) {
            throw FileSystemException(
                QStringLiteral("Cannot delete the attachment: ") + local.errorString(),
                *file.localPath);
        }
    }
}

}  // namespace

FileService::FileService(std::shared_ptr<IFileDataAccess> fileDataAccess)
    : fileDataAccess_(std::move(fileDataAccess)) {
}

QCoro::Task<std::vector<FileModel>> FileService::getJobFiles(std::int64_t jobId) {
    const std::vector<DB_File> rows = co_await fileDataAccess_->getFilesByJobId(jobId);
    std::vector<FileModel> files;
    files.reserve(rows.size());
    for (const DB_File& row : rows) {
        files.push_back(FileModel::fromDB(row));
    }
    co_return files;
}

QCoro::Task<void> FileService::cleanUnreferencedFiles() {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const QString code = RegistrationLocalStorage::erpInstanceCode();
    // A code that cannot name a folder has no attachments folder to delete from.
    const QString folder = ErpInstanceCode::isSafe(code)
                               ? FileStorageManager::attachmentsFolder(Platform::current(), code)
                               : QString();
    const std::vector<FileModel> files =
        co_await fileDataAccess_->getUnreferencedFiles(erpInstanceId);
    deleteAttachments(folder, files);
    co_await fileDataAccess_->deleteUnreferencedFiles(erpInstanceId);
}

}  // namespace tarnwell
