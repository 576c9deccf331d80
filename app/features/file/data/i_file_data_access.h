#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/domain/either.h"
#include "core/error/failures.h"
#include "core/utils/date_time.h"
#include "features/data_synchronisation_management/data/i_sync_data_access.h"
#include "features/file/data/models/file_download_model.h"
#include "features/file/data/models/file_model.h"
#include "features/file/domain/file_download_status.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

using FileRowsByJob = QHash<std::int64_t, std::vector<DB_File>>;

// The file, file staging and job-file tables, and the bytes of a local file. Unless stated
// otherwise, database and file-system errors are thrown to the caller.
class IFileDataAccess : public virtual ISyncDataAccess {
public:
    ~IFileDataAccess() override = default;

    // The rows of the ERP instance with status downloaded whose id is listed, each with its
    // downloaded-on time and the name "".
    [[nodiscard]] virtual QCoro::Task<std::vector<FileDownloadModel>> getDownloadedFiles(
        std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) = 0;
    // The listed ids whose row of the ERP instance has status downloadfailed.
    [[nodiscard]] virtual QCoro::Task<std::vector<std::int64_t>> getFailedDownloadFileIds(
        std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) = 0;
    // Records a download's outcome on the row of the id in the ERP instance that started the
    // download: the status, and the path and time where given (else they stay). No row, no
    // write.
    [[nodiscard]] virtual QCoro::Task<void> saveDownloadFile(FileDownloadStatus status,
                                                             std::optional<DateTime> downloadedOn,
                                                             std::int64_t id,
                                                             std::optional<QString> localPath,
                                                             std::int64_t erpInstanceId) = 0;
    // Merges the staging rows into the file table (a known file keeps its local path, time and
    // error, its status goes back to none) and upserts the sync-control value, in one
    // transaction. A failed merge leaves both tables as they were and gives the DBFailure
    // "Error syncing files from staging."; a failed read of the staging table, or of the lone
    // upsert when staging is empty, is thrown.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> syncFilesFromStaging(
        std::optional<SyncControlSchemaCompanion> syncControl) = 0;
    // One batch of insert-or-replace; never throws: a failure gives the DBFailure
    // "Error inserting staging file." and nothing of the batch stays.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> insertFileStaging(
        std::vector<FileStagingSchemaCompanion> values) = 0;
    [[nodiscard]] virtual QCoro::Task<void> clearStagingFileTable() = 0;
    // Inserts the sync-control row, or updates the one with the value's id.
    [[nodiscard]] virtual QCoro::Task<void> upsertSyncControl(
        SyncControlSchemaCompanion values) = 0;
    // The downloaded-on time of the row when its status is downloaded and its stored timestamp
    // is at or after the given one; none otherwise.
    [[nodiscard]] virtual QCoro::Task<std::optional<DateTime>> fileWasDownloadedOn(
        std::int64_t erpInstanceId, std::int64_t fileId, DateTime fileTimestamp) = 0;
    // The job's files through its active job-file rows, both of the current ERP instance; any
    // user's rows count. No stored ERP instance id throws.
    // In file id order.
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_File>> getFilesByJobId(std::int64_t jobId) = 0;
    // Each listed job's rows as getFilesByJobId gives them, read in one query per 500 ids; a job
    // without files has no entry. No stored ERP instance id throws.
    [[nodiscard]] virtual QCoro::Task<FileRowsByJob> getFilesByJobIds(
        std::vector<std::int64_t> jobIds) = 0;
    // getFilesByJobIds of every job of the ERP instance with an active link, whoever's and
    // whether stored or not, in one query that needs no ids first.
    [[nodiscard]] virtual QCoro::Task<FileRowsByJob> getFilesOfAllJobs(
        std::int64_t erpInstanceId) = 0;
    // The files of the ERP instance that no job-file row names, active or not.
    [[nodiscard]] virtual QCoro::Task<std::vector<FileModel>> getUnreferencedFiles(
        std::int64_t erpInstanceId) = 0;
    // Deletes the rows getUnreferencedFiles gives.
    [[nodiscard]] virtual QCoro::Task<void> deleteUnreferencedFiles(std::int64_t erpInstanceId) = 0;
    // None for an empty path, without touching the disk; else the whole file. A missing file,
    // one without access or a folder throws FileSystemException.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> getFileForUploadAsync(
        QString path) = 0;
};

}  // namespace tarnwell
