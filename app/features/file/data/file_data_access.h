/*
 * Offers the file tables as coroutine methods on one query executor, which the base class
 * SyncDataAccess is given and hands out through database(). The class has no fields of its own, so
 * its methods work together through table rows alone: staging is filled, merged and cleared by
 * separate calls, in that order. Failures of the staging insert and of the merge come back as a
 * Left, while the other methods throw theirs.
 */
#pragma once

#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "features/data_synchronisation_management/data/sync_data_access.h"
#include "i_file_data_access.h"

namespace tarnwell {

// The file tables on the application's database. Its sync date is that of the file dataset.
// The database must outlive every task started.
class FileDataAccess final : public SyncDataAccess, public IFileDataAccess {
public:
    explicit FileDataAccess(std::shared_ptr<IQueryExecutor> database);

    // The id list may be of any length, since it is split over several queries; the result need
    // not follow its order.
    [[nodiscard]] QCoro::Task<std::vector<FileDownloadModel>> getDownloadedFiles(
        std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) override;
    [[nodiscard]] QCoro::Task<std::vector<std::int64_t>> getFailedDownloadFileIds(
        std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) override;
    [[nodiscard]] QCoro::Task<void> saveDownloadFile(FileDownloadStatus status,
                                                     std::optional<DateTime> downloadedOn,
                                                     std::int64_t id,
                                                     std::optional<QString> localPath,
                                                     std::int64_t erpInstanceId) override;
    // A Right does not mean that staging is empty again: clearing it is a call of its own.
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> syncFilesFromStaging(
        std::optional<SyncControlSchemaCompanion> syncControl) override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> insertFileStaging(
        std::vector<FileStagingSchemaCompanion> values) override;
    [[nodiscard]] QCoro::Task<void> clearStagingFileTable() override;
    [[nodiscard]] QCoro::Task<void> upsertSyncControl(SyncControlSchemaCompanion values) override;
    [[nodiscard]] QCoro::Task<std::optional<DateTime>> fileWasDownloadedOn(
        std::int64_t erpInstanceId, std::int64_t fileId, DateTime fileTimestamp) override;
    // Takes the ERP instance from the stored registration, as getFilesByJobIds does;
    // getFilesOfAllJobs is told it by the caller.
    [[nodiscard]] QCoro::Task<std::vector<DB_File>> getFilesByJobId(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<FileRowsByJob> getFilesByJobIds(
        std::vector<std::int64_t> jobIds) override;
    [[nodiscard]] QCoro::Task<FileRowsByJob> getFilesOfAllJobs(std::int64_t erpInstanceId) override;
    [[nodiscard]] QCoro::Task<std::vector<FileModel>> getUnreferencedFiles(
        std::int64_t erpInstanceId) override;
    [[nodiscard]] QCoro::Task<void> deleteUnreferencedFiles(std::int64_t erpInstanceId) override;
    // Works on the disk alone and does not look at the database.
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> getFileForUploadAsync(
        QString path) override;

    // The row as a FileModel; the same mapping as FileModel::fromDB.
    static FileModel assignFile(const DB_File& row) { return FileModel::fromDB(row); }

private:
    // The rows of the ERP instance with that status whose id is listed.
    [[nodiscard]] QCoro::Task<std::vector<DB_File>> filesWithStatus(
        std::int64_t erpInstanceId, FileDownloadStatus status, std::vector<std::int64_t> fileIds);
};

}  // namespace tarnwell
