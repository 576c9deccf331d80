/*
 * Synchronises attachments with the server, uploads captured media one file after another, and
 * cleans up files the data access lists as unreferenced. A download run keeps its state in a Run:
 * listed files not yet on the device go to waiting, then to inFlight once an address is given, and
 * then to downloaded or notDownloaded. The downloads themselves run detached, so the run learns
 * their outcome by asking the data access, not from a return value. An upload follows a chain
 * instead, in which the reply to each confirmation brings the target for the next file.
 */
#include "file_service.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>

#include "core/domain/erp_instance_code.h"
#include "core/error/exception.h"
#include "core/error/file_system_exception.h"
#include "core/platform/platform.h"
#include "core/presentation/utils/detached_task.h"
#include "core/services/s3/s3_address_parts.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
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
    // The slash keeps out a sibling with the same beginning: for /data/attachments,
    // /data/attachments2/a.pdf does not match but /data/attachments/0/a.pdf does. Canonical paths
    // also resolve ".." and linked parent folders, and come out empty for a path that does not
    // exist.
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

// The merge's own failure is reported where it happens; the run goes on without it.
[[nodiscard]] QCoro::Task<void> mergeStaging(std::shared_ptr<IFileDataAccess> fileDataAccess) {
    // The shared_ptr parameter is held in the coroutine's frame, which keeps the data access alive
    // while this runs detached.
    static_cast<void>(co_await fileDataAccess->syncFilesFromStaging(std::nullopt));
}

// By the extension alone; the database's default for an unknown one counts as none.
std::optional<QString> mimeTypeOf(const QString& path) {
    static const QMimeDatabase database;
    // The file is not opened: photo.jpg gives image/jpeg whatever it holds.
    const QMimeType type = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return std::nullopt;
    }
    return type.name();
}

// An error text that is present but empty counts as no error; the path and both parts of the key
// must be filled in.
bool isUsableTarget(const UploadResponse& target) {
    return target.errorMessage.value_or(QString()).isEmpty() && !target.filePath.isEmpty()
           && !target.accessKeyId.isEmpty() && !target.secretAccessKey.isEmpty();
}

// A name the server gave that could climb out of a folder is used for nothing.
std::optional<QString> nameRefusalOf(const FileUploadModel& file) {
    if (S3AddressParts::isPlainPath(file.name)) {
        return std::nullopt;
    }
    return QStringLiteral(
               "Upload to S3 of %1 refused: the file name has an empty, \".\" or "
               "\"..\" segment or begins with \"/\"")
        .arg(file.name);
}

CompleteUploadFileRequest notCompleted(const FileUploadModel& file, QString reason) {
    CompleteUploadFileRequest request;
    request.fileKey = file.randomUrlKey;
    request.completed = false;
    request.notCompletedReason = std::move(reason);
    request.batchFailedReason = QStringLiteral("Error uploading to S3 causes batch to fail");
    return request;
}

CompleteUploadFileRequest completedUpload(const FileUploadModel& file, std::optional<QString> eTag,
                                          std::optional<QString> nextFilePath) {
    CompleteUploadFileRequest request;
    request.fileKey = file.randomUrlKey;
    request.eTag = std::move(eTag);
    request.completed = true;
    request.nextFilePath = std::move(nextFilePath);
    request.completedOn = QDateTime::currentDateTime();
    return request;
}

void logLine(const QString& line) {
    qInfo().noquote() << line;
}

void removeIds(std::vector<std::int64_t>& ids, const std::vector<std::int64_t>& gone) {
    std::erase_if(ids,
                  [&gone](std::int64_t id) { return std::ranges::find(gone, id) != gone.end(); });
}

std::vector<std::int64_t> idsOf(const std::vector<FileDownloadModel>& entries) {
    std::vector<std::int64_t> ids;
    ids.reserve(entries.size());
    for (const FileDownloadModel& entry : entries) {
        ids.push_back(entry.id);
    }
    return ids;
}

std::vector<FileModel> fileModelsOf(const std::vector<DB_File>& rows) {
    std::vector<FileModel> files;
    files.reserve(rows.size());
    for (const DB_File& row : rows) {
        files.push_back(FileModel::fromDB(row));
    }
    return files;
}

FilesByJob fileModelsByJob(const FileRowsByJob& rows) {
    FilesByJob files;
    files.reserve(rows.size());
    for (auto job = rows.cbegin(); job != rows.cend(); ++job) {
        files.insert(job.key(), fileModelsOf(job.value()));
    }
    return files;
}

}  // namespace

// The defaulted services are used without a null check: the download run needs
// attachmentDownloads_, fileApi_ and delay_, and uploadFilesAsync needs fileApi_ and
// captureUploads_.
FileService::FileService(std::shared_ptr<IFileDataAccess> fileDataAccess,
                         std::shared_ptr<IAttachmentDownloadManager> attachmentDownloads,
                         std::shared_ptr<IFileApiService> fileApi, std::shared_ptr<IDelay> delay,
                         std::shared_ptr<ICaptureFileUploadManager> captureUploads)
    : fileDataAccess_(std::move(fileDataAccess)),
      attachmentDownloads_(std::move(attachmentDownloads)),
      fileApi_(std::move(fileApi)),
      delay_(std::move(delay)),
      captureUploads_(std::move(captureUploads)) {
}

QCoro::Task<std::vector<FileModel>> FileService::getJobFiles(std::int64_t jobId) {
    const std::vector<DB_File> rows = co_await fileDataAccess_->getFilesByJobId(jobId);
    co_return fileModelsOf(rows);
}

QCoro::Task<FilesByJob> FileService::getFilesOfAllJobs(std::int64_t erpInstanceId) {
    const FileRowsByJob rows = co_await fileDataAccess_->getFilesOfAllJobs(erpInstanceId);
    co_return fileModelsByJob(rows);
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
    // Files go before rows: if a deletion throws, the rows still hold the paths for a later
    // clean-up, which skips the files that are already gone.
    deleteAttachments(folder, files);
    co_await fileDataAccess_->deleteUnreferencedFiles(erpInstanceId);
}

// Turns a thrown std::exception into a recorded failure on the left side. The text from exchange
// is dropped, so a run that used up its passes still counts as a result, with the missing files
// named in it.
QCoro::Task<SynchronisationOutcome> FileService::attemptDownload() {
    QString detail;
    try {
        Run run;
        static_cast<void>(co_await exchange(run));
        AttachmentDownloadResult result{std::move(run.notDownloaded)};
        co_return Right(SynchronisationResult(std::move(result)));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        detail = exceptionText(error);
    }
    ServiceFailure failure(QStringLiteral("Error attempt downloading files"), detail);
    co_return Left(std::move(failure));
}

QCoro::Task<QString> FileService::getFilesFromServer() {
    Run run;
    co_return co_await exchange(run);
}

// Works on the caller's Run by reference, so the Run must live until this finishes; both callers
// hold it in their own frame and await. Take file 7, whose download ends between the first two
// passes: pass 1 moves it to inFlight, pass 2 finds it finished and moves it to downloaded, the
// loop ends with no work left, and the send after the loop reports it.
QCoro::Task<QString> FileService::exchange(Run& run) {
    run.erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    run.userId = RegistrationLocalStorage::userId();
    LastSynchronisationRecord record =
        co_await fileDataAccess_->getLatestSyncDate(run.erpInstanceId, run.userId);
    co_await getFileInfoFromServer(run, std::move(record));
    int counter = kMaximumPasses;
    for (;;) {
        if (!run.downloaded.empty()) {
            co_await sendDownloadListToServer(run);
        }
        if (!run.waiting.empty()) {
            co_await getFileUrlsFromServer(run);
        }
        if (!run.inFlight.empty()) {
            co_await subtractDownloadFiles(run);
        }
        if (!run.inFlight.empty()) {
            co_await subtractFailedDownloads(run);
        }
        logLine(QStringLiteral("File Downloads Retry Loop Count: ") + QString::number(counter));
        // Gives the detached downloads time to move on before they are asked about again; 20
        // passes ask for 20 pauses of 100 ms, 2 seconds in all. Even a run with nothing to do
        // comes through here once.
        co_await delay_->wait(kPause);
        --counter;
        if (counter == 0 || !run.isWorkLeft()) {
            break;
        }
    }
    // What the last pass found on the device is told now, not left for a later listing.
    if (!run.downloaded.empty()) {
        co_await sendDownloadListToServer(run);
    }
    // Comes after the report, so that an error in sending it leaves the sync date where it was.
    co_await advanceSyncDate(run);
    // What is still waiting or on its way did not arrive in this run.
    for (const FileDownloadModel& entry : run.waiting) {
        run.notDownloaded.push_back(entry.name);
    }
    for (const std::int64_t id : run.inFlight) {
        run.notDownloaded.push_back(run.names.value(id));
    }
    QString result = QStringLiteral("Done successfully");
    if (counter == 0) {
        logLine(QStringLiteral("File Downloads Retry Loop Count exited!"));
        result = QStringLiteral("Download file retry loop exited after 20 attempts");
    }
    co_return result;
}

// Follows the page tokens until a page brings none, asking from the same lastSyncDate each time;
// the last page's timestamp goes into syncControl. A status other than 200 drops the lists
// gathered so far and returns without a merge or a syncControl, so the sync date stays and a later
// run can ask from it again.
QCoro::Task<void> FileService::getFileInfoFromServer(Run& run, LastSynchronisationRecord record) {
    runDetached(fileDataAccess_->clearStagingFileTable());
    std::optional<QString> requestToken;
    for (;;) {
        FileInfoApiResponse page =
            co_await fileApi_->getFileInfoFromServerAsync(requestToken, record.lastSyncDate);
        if (page.statusCode != 200) {
            run.waiting.clear();
            run.downloaded.clear();
            co_return;
        }
        co_await stagePage(run, std::move(page.records));
        if (!page.nextRequestToken) {
            std::optional<std::int64_t> id;
            if (record.syncControl) {
                id = record.syncControl->id;
            }
            run.syncControl =
                business_data_service::syncControlValues(id, record.datasetId, page.timestamp);
            break;
        }
        requestToken = std::move(page.nextRequestToken);
    }
    startMerge();
}

QCoro::Task<void> FileService::stagePage(Run& run, std::vector<FileInfoApiRecord> records) {
    std::vector<FileStagingSchemaCompanion> batch;
    for (const FileInfoApiRecord& file : records) {
        // A file found by its id and server timestamp is already here: it is neither staged nor
        // fetched, only reported with the date it was downloaded on.
        const std::optional<DateTime> downloadedOn = co_await fileDataAccess_->fileWasDownloadedOn(
            run.erpInstanceId, file.id, file.fileTimestamp);
        if (downloadedOn) {
            run.downloaded.push_back({file.id, QString(), downloadedOn});
            continue;
        }
        run.waiting.push_back({file.id, file.name, std::nullopt});
        run.names.insert(file.id, file.name);
        FileStagingSchemaCompanion row;
        row.erpInstanceId = run.erpInstanceId;
        row.id = file.id;
        row.name = file.name;
        row.fileSize = file.fileSize;
        row.contentType = file.contentType;
        row.fileTimestamp = file.fileTimestamp;
        row.isHistory = file.isHistory;
        batch.push_back(std::move(row));
    }
    // Awaited so that the page's rows are in the staging table before startMerge begins the merge.
    static_cast<void>(co_await fileDataAccess_->insertFileStaging(std::move(batch)));
}

// The rows are merged without the sync date, which waits for the downloads; the database runs
// the merge before the clear, and both before any outcome of this run's downloads.
void FileService::startMerge() {
    runDetached(mergeStaging(fileDataAccess_));
    runDetached(fileDataAccess_->clearStagingFileTable());
}

QCoro::Task<void> FileService::sendDownloadListToServer(Run& run) {
    // Emptied before the await, so that an entry is sent once and the list is free for what the
    // next poll finds.
    std::vector<FileDownloadModel> entries = std::exchange(run.downloaded, {});
    co_await fileApi_->sendDownloadListToServerAsync(std::move(entries));
}

// Asks on each pass for all files still waiting. A ready one moves to inFlight and its download
// starts; a failed or expired one goes to notDownloaded and does not hold back the sync date; one
// in none of these states stays for the next pass.
QCoro::Task<void> FileService::getFileUrlsFromServer(Run& run) {
    const FileApiResponse reply = co_await fileApi_->getFileUrlsFromServerAsync(run.waiting);
    attachmentDownloads_->setInstance(RegistrationLocalStorage::erpInstanceCode(), run.userId);
    for (const FileApiRecord& file : reply.records) {
        // Looked up afresh for each record, because the erases below invalidate iterators. An id
        // that comes again after its entry has left waiting is treated like one never asked for
        // and ends the run.
        auto entry = std::ranges::find(run.waiting, file.id, &FileDownloadModel::id);
        if (entry == run.waiting.end()) {
            throw Exception(QStringLiteral("The server gave an address of file %1, which was not "
                                           "asked for")
                                .arg(file.id));
        }
        if (file.readyToDownload) {
            run.inFlight.push_back(file.id);
            QString name = entry->name;
            run.waiting.erase(entry);
            runDetached(attachmentDownloads_->downloadAttachment(
                run.erpInstanceId, file.id, file.preSignedDownloadUrl, std::move(name)));
        } else if (file.failed || file.expired) {
            run.notDownloaded.push_back(entry->name);
            run.waiting.erase(entry);
        }
    }
}

QCoro::Task<void> FileService::subtractDownloadFiles(Run& run) {
    std::vector<FileDownloadModel> finished =
        co_await fileDataAccess_->getDownloadedFiles(run.erpInstanceId, run.inFlight);
    run.downloaded.insert(run.downloaded.end(), finished.begin(), finished.end());
    if (!run.downloaded.empty()) {
        removeIds(run.inFlight, idsOf(run.downloaded));
    }
}

QCoro::Task<void> FileService::subtractFailedDownloads(Run& run) {
    const std::vector<std::int64_t> failed =
        co_await fileDataAccess_->getFailedDownloadFileIds(run.erpInstanceId, run.inFlight);
    if (!failed.empty()) {
        // One failed download holds the sync date for the whole run. The failed ids leave inFlight
        // and are not tried again in this run.
        run.downloadFailed = true;
        removeIds(run.inFlight, failed);
        for (const std::int64_t id : failed) {
            run.notDownloaded.push_back(run.names.value(id));
        }
    }
}

// With 5 files offered, 4 finished and 1 whose download failed, the date stays; had the server
// given the fifth as expired instead, it would move. A run that stopped at a bad page has no
// syncControl and changes nothing.
QCoro::Task<void> FileService::advanceSyncDate(const Run& run) {
    if (run.syncControl && !run.isWorkLeft() && !run.downloadFailed) {
        co_await fileDataAccess_->upsertSyncControl(*run.syncControl);
    }
}

// Files for which prepareMediaFile gives nothing are left out, so the result can be shorter than
// the input and must not be matched to it by index; the order is kept.
QCoro::Task<std::vector<FileUpload>> FileService::prepareMediaFiles(
    std::vector<quillmere::MediaFile> mediaFiles) {
    std::vector<FileUpload> uploads;
    for (quillmere::MediaFile& mediaFile : mediaFiles) {
        std::optional<FileUpload> upload = co_await prepareMediaFile(std::move(mediaFile));
        if (upload) {
            uploads.push_back(std::move(*upload));
        }
    }
    co_return uploads;
}

QCoro::Task<std::optional<FileUpload>> FileService::prepareMediaFile(
    quillmere::MediaFile mediaFile) {
    const QFileInfo file(mediaFile.path);
    if (mediaFile.path.isEmpty() || !file.isFile()) {
        co_return std::nullopt;
    }
    FileUpload upload;
    upload.name = mediaFile.name;
    upload.symbolName = mediaFile.fieldName;
    upload.fileSize = file.size();
    upload.requiresUpload = false;
    upload.mimeType = mimeTypeOf(mediaFile.path);
    co_return upload;
}

// The first target comes with the model, each later one from the reply to the confirmation before
// it. With files A, B and C, A is confirmed with B's key as the next; if B's put fails, B is
// confirmed as not completed and the result turns false, but C is still sent if that reply brings
// a usable target. An empty list gives true without a look at the target.
QCoro::Task<bool> FileService::uploadFilesAsync(UploadFilesModel model) {
    bool result = true;
    UploadResponse target = std::move(model.uploadResponse);
    for (std::size_t i = 0; i < model.files.size(); ++i) {
        const FileUploadModel& file = model.files[i];
        if (!isUsableTarget(target)) {
            co_return false;
        }
        UploadToS3Result put;
        // A refused name skips the put but not the confirmation, so the server hears the reason
        // and can still give the next target.
        put.errorMessage = nameRefusalOf(file);
        if (!put.errorMessage) {
            put = co_await sendFileToS3Async(file, target);
        }
        CompleteUploadFileRequest confirmation;
        if (!put.errorMessage.value_or(QString()).isEmpty()) {
            confirmation = notCompleted(file, *put.errorMessage);
            result = false;
        } else {
            std::optional<QString> next;
            if (i + 1 < model.files.size()) {
                next = model.files[i + 1].randomUrlKey;
            }
            confirmation = completedUpload(file, put.eTag, std::move(next));
        }
        auto [nextTarget, accepted] = co_await completeUploadFileAsync(std::move(confirmation));
        target = std::move(nextTarget);
        // A refused confirmation leaves its file unconfirmed, the last one's too.
        result = result && accepted;
    }
    co_return result;
}

QCoro::Task<UploadToS3Result> FileService::sendFileToS3Async(FileUploadModel file,
                                                             UploadResponse target) {
    UploadToS3Model model = UploadToS3Model::fromModel(file, target);
    co_return co_await captureUploads_->uploadCaptureFileAsync(std::move(model));
}

QCoro::Task<std::pair<UploadResponse, bool>> FileService::completeUploadFileAsync(
    CompleteUploadFileRequest request) {
    CompleteUploadFileResponse reply =
        co_await fileApi_->completeUploadFileAsync(std::move(request));
    if (reply.statusCode == 200) {
        std::pair<UploadResponse, bool> accepted{std::move(reply.data), true};
        co_return accepted;
    }
    std::pair<UploadResponse, bool> refused{UploadResponse::failed(reply.message), false};
    co_return refused;
}

}  // namespace tarnwell
