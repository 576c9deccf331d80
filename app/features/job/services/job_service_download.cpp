// The job download of JobService.
#include <algorithm>

#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/registration_local_storage.h"
#include "job_service.h"
#include "quillmere/src/core/value.h"

namespace tarnwell {

namespace {

const QString kAttemptDownloadFailed = QStringLiteral("Job attempt download failed.");

// The local jobs the server must not send again: all but the finished ones, then -1 so that
// the list is never empty.
std::vector<std::int64_t> excludeListOf(const std::vector<DB_Job>& rows) {
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size() + 1);
    for (const DB_Job& row : rows) {
        // The comparison is on the stored text. Rows 7 (neither state), 8 (completed) and 9
        // (cancelled) give the list 7, -1.
        if (row.jobLifecycleStatus != QLatin1String("completed")
            && row.jobLifecycleStatus != QLatin1String("cancelled")) {
            ids.push_back(row.id);
        }
    }
    ids.push_back(-1);
    return ids;
}

// Null when no row has the id. The pointer leads into rows, so it holds only while that vector is
// neither changed nor destroyed.
const DB_Job* localTwinOf(const std::vector<DB_Job>& rows, std::int64_t id) {
    const auto found = std::ranges::find(rows, id, &DB_Job::id);
    return found == rows.end() ? nullptr : &*found;
}

JobStagingSchemaCompanion stagingJobOf(const JobApiRecord& record, std::int64_t erpInstanceId,
                                       std::int64_t userId, DateTime downloadTime) {
    JobStagingSchemaCompanion row;
    row.id = record.id;
    row.code = record.code;
    row.title = record.title;
    row.details = record.details;
    row.address = record.address;
    row.erpInstanceId = erpInstanceId;
    row.userId = userId;
    row.formId = record.form.id;
    row.assignedDate = record.assignedOn;
    row.jobCardTemplate = record.card;
    row.jobDetailsTemplate = record.info;
    row.long_ = record.longitude;
    row.lat = record.latitude;
    // Without a start time from the server the column is left unset in the companion.
    if (record.payload && record.payload->startedOn) {
        row.startedOn = std::optional<DateTime>(*record.payload->startedOn);
    }
    row.jobLifecycleStatus = storedTextOf(record.jobStatus);
    row.jobSyncStatus = storedTextOf(record.syncStatus);
    row.scheduledDate = record.scheduledDateLocal;
    row.scheduledTime = record.scheduledTimeLocal;
    row.currentLocations = record.currentLocations;
    row.historicLocations = record.historicLocations;
    row.editLocationSharedDefinitionKey = record.editLocationSharedDefinitionKey;
    row.downloadTime = std::optional<DateTime>(downloadTime);
    return row;
}

// A file row carries the instance but no user; the user stands on the link row that ties the file
// to a job.
FileStagingSchemaCompanion stagingFileOf(const FileInfoApiRecord& file,
                                         std::int64_t erpInstanceId) {
    FileStagingSchemaCompanion row;
    row.erpInstanceId = erpInstanceId;
    row.id = file.id;
    row.name = file.name;
    row.fileSize = file.fileSize;
    row.contentType = file.contentType;
    row.fileTimestamp = file.fileTimestamp;
    row.isHistory = file.isHistory;
    return row;
}

JobFileStagingSchemaCompanion stagingLinkOf(std::int64_t jobId, std::int64_t fileId,
                                            std::int64_t erpInstanceId, std::int64_t userId) {
    JobFileStagingSchemaCompanion row;
    row.erpInstanceId = erpInstanceId;
    row.userId = userId;
    row.jobId = jobId;
    row.fileId = fileId;
    return row;
}

// Keeps the server's own message beside a text that names the status code.
ApiFailure pageStatusFailure(const JobApiResponse& page) {
    return ApiFailure(page.message,
                      QStringLiteral("Job download failed due to server return status code %1")
                          .arg(page.statusCode),
                      page.statusCode);
}

}  // namespace

// Failures that download() returns pass through unchanged and are not reported; exceptions are
// recorded with the crash reporter first and then become a ServiceFailure.
QCoro::Task<SynchronisationOutcome> JobService::attemptDownload() {
    try {
        const Either<AnyFailure, JobDownloadResult> outcome = co_await download();
        if (outcome.isLeft()) {
            co_return Left(outcome.left());
        }
        co_return Right(SynchronisationResult(outcome.right()));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        co_return Left(AnyFailure(ServiceFailure(kAttemptDownloadFailed, exceptionText(error))));
    }
}

// Works in three stages: clear the staging tables, fill them page by page, then move forms, files
// and jobs to the live tables. Each early return leaves the staging rows where they are, for the
// next run to clear.
QCoro::Task<Either<AnyFailure, JobDownloadResult>> JobService::download() {
    DownloadProgress progress;
    progress.erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    progress.userId = RegistrationLocalStorage::userId();
    const LastSynchronisationRecord last =
        co_await jobDataAccess_->getLatestSyncDate(progress.erpInstanceId, progress.userId);

    // Rows left by a download that ended early would otherwise be moved into the live tables
    // together with this one's.
    co_await jobDataAccess_->clearStagingJobTable();
    co_await fileDataAccess_->clearStagingFileTable();
    co_await formService().clearStagingFormTable();

    Either<DBFailure, std::vector<DB_Job>> localJobs =
        co_await jobDataAccess_->getAllUserJobs(progress.erpInstanceId, progress.userId);
    if (localJobs.isLeft()) {
        co_return Left(localJobs.left());
    }
    // This snapshot is taken once and not changed while the pages are handled, so pointers from
    // localTwinOf stay valid. Jobs deleted on the way remain in it.
    progress.localJobs = localJobs.right();
    const std::vector<std::int64_t> exclude = excludeListOf(progress.localJobs);

    std::optional<QString> token;
    // The clock's value is just a start value: the loop runs at least once, and each page that
    // passes the status check replaces it with the server's time.
    DateTime timestamp = clock_();
    do {
        // The sync date and the exclude list are the same for each page; the token alone moves the
        // request on, and it is empty for the first.
        Either<AnyFailure, JobApiResponse> reply =
            co_await jobApi().getJobsAsync(token, last.lastSyncDate, exclude);
        if (reply.isLeft()) {
            co_return Left(reply.left());
        }
        JobApiResponse page = reply.right();
        if (page.statusCode != 200) {
            co_return Left(AnyFailure(pageStatusFailure(page)));
        }
        // Token and timestamp are read before page.data is moved into stagePage.
        token = page.data.nextRequestToken;
        timestamp = page.data.timestamp;
        const Either<AnyFailure, Unit> staged = co_await stagePage(std::move(page.data), &progress);
        if (staged.isLeft()) {
            co_return Left(staged.left());
        }
    } while (token);

    // Forms and files go live before the jobs. The new sync date travels with the jobs as the last
    // step, so a failure in the first two leaves the old date, and the next download asks from
    // there again.
    const Either<DBFailure, Unit> forms = co_await formService().syncFormFromStaging();
    if (forms.isLeft()) {
        co_return Left(forms.left());
    }
    const Either<DBFailure, Unit> files =
        co_await fileDataAccess_->syncFilesFromStaging(std::nullopt);
    if (files.isLeft()) {
        co_return Left(files.left());
    }

    SyncControlSchemaCompanion syncControl;
    // Takes over the id of the earlier sync record; on a first download there is none and the id
    // stays unset.
    if (last.syncControl) {
        syncControl.id = last.syncControl->id;
    }
    syncControl.datasetId = last.datasetId;
    syncControl.erpInstanceId = progress.erpInstanceId;
    syncControl.userId = progress.userId;
    // The date is the server's from the last page, not the device's, so a wrong device clock does
    // not shift the next request.
    syncControl.lastSyncDate = timestamp;
    const Either<DBFailure, Unit> jobs = co_await jobDataAccess_->syncJobsFromStaging(
        progress.erpInstanceId, std::move(syncControl), progress.userId);
    if (jobs.isLeft()) {
        co_return Left(jobs.left());
    }
    co_return Right(progress.result);
}

// Goes over the records in three passes: forms of the valid ones, removal of the finished ones,
// staging of the valid ones.
QCoro::Task<Either<AnyFailure, Unit>> JobService::stagePage(JobApiData page,
                                                            DownloadProgress* progress) {
    std::vector<JobRecordForms> forms;
    for (const JobApiRecord& record : page.records) {
        if (record.isValid()) {
            forms.push_back(record.forms());
        }
    }
    // The forms come first, so a failure here ends the download before this page has deleted or
    // staged a job.
    const Either<DBFailure, Unit> stagedForms =
        co_await formService().insertStagingForm(std::move(forms));
    if (stagedForms.isLeft()) {
        co_return Left(stagedForms.left());
    }
    for (const JobApiRecord& record : page.records) {
        if (!record.isInvalid()) {
            continue;
        }
        // The server may call a job completed on its answers alone; media it has not had stay.
        if (co_await keepsUnsentMedia(localTwinOf(progress->localJobs, record.id))) {
            ++progress->result.existingFailed;
            continue;
        }
        // This acts on the device's job at once, not through staging, so it stands even if a later
        // step of the download fails.
        co_await deleteJob(record.id);
        ++progress->result.cancelled;
    }
    // Rows are gathered for the whole page and inserted together; if a record fails, none of the
    // page's job, file or link rows are staged.
    StagingRows rows;
    int received = 0;
    for (const JobApiRecord& record : page.records) {
        if (!record.isValid()) {
            continue;
        }
        ++received;
        const Either<AnyFailure, bool> staged = co_await stageRecord(record, progress, &rows);
        if (staged.isLeft()) {
            co_return Left(staged.left());
        }
        // The conditional yields the counter itself, so the increment lands on one of the two.
        // Three valid records with one refused add 2 to downloaded, 1 to existingFailed and 3 to
        // totalReceived.
        ++(staged.right() ? progress->result.downloaded : progress->result.existingFailed);
    }
    const Either<AnyFailure, Unit> inserted = co_await insertStagingRows(std::move(rows));
    if (inserted.isLeft()) {
        co_return inserted;
    }
    // Added after the insert has succeeded; finished records are not part of this number.
    progress->result.totalReceived += received;
    co_return Right();
}

// The twin holds its states as text, so they are turned back into enums for the shared check.
// Without a twin there is no local job whose media could be lost.
QCoro::Task<bool> JobService::keepsUnsentMedia(const DB_Job* twin) {
    if (twin == nullptr) {
        co_return false;
    }
    co_return co_await holdsMediaWaitingForUpload(
        twin->id, jobLifecycleStatusFromString(twin->jobLifecycleStatus),
        jobSyncStatusFromString(twin->jobSyncStatus));
}

QCoro::Task<Either<AnyFailure, bool>> JobService::stageRecord(const JobApiRecord& record,
                                                              DownloadProgress* progress,
                                                              StagingRows* rows) {
    if (const DB_Job* twin = localTwinOf(progress->localJobs, record.id)) {
        const Either<DBFailure, bool> canUpdate =
            co_await jobDataAccess_->canUpdateJobFromSynchronisation(*twin);
        if (canUpdate.isLeft()) {
            co_return Left(canUpdate.left());
        }
        if (!canUpdate.right()) {
            // Leaves before the answers are saved, so a job that must not be overwritten keeps its
            // local answers as well as its row.
            co_return Right(false);
        }
    }
    rows->jobs.push_back(
        stagingJobOf(record, progress->erpInstanceId, progress->userId, clock_().toUtc()));
    // The answers go through the form service at once, while the rows wait for the end of the
    // page.
    const Either<AnyFailure, Unit> answers = co_await saveServerAnswers(record);
    if (answers.isLeft()) {
        co_return Left(answers.left());
    }
    for (const FileInfoApiRecord& file : record.filesToDownload) {
        // insert().second is true the first time an id is seen in this download, across pages too.
        // File 40 on jobs 7 and 8 gives one file row and two links.
        if (progress->stagedFileIds.insert(file.id).second) {
            rows->files.push_back(stagingFileOf(file, progress->erpInstanceId));
        }
        rows->links.push_back(
            stagingLinkOf(record.id, file.id, progress->erpInstanceId, progress->userId));
    }
    co_return Right(true);
}

// A record without form data is a success and leaves the answers alone. Otherwise the form service
// first turns the server's JSON into the text that saveForm takes.
QCoro::Task<Either<AnyFailure, Unit>> JobService::saveServerAnswers(const JobApiRecord& record) {
    if (!record.payload || !record.payload->formData) {
        co_return Right();
    }
    const Either<AnyFailure, QString> flat =
        formService().preProcessServerData(quillmere::Value::fromJson(*record.payload->formData));
    if (flat.isLeft()) {
        co_return Left(flat.left());
    }
    co_return co_await formService().saveForm(record.form.id, 0, record.id, flat.right());
}

// The links go last because each refers to a job and a file. The first failure stops the inserts
// after it.
QCoro::Task<Either<AnyFailure, Unit>> JobService::insertStagingRows(StagingRows rows) {
    const Either<DBFailure, Unit> jobs =
        co_await jobDataAccess_->insertJobStaging(std::move(rows.jobs));
    if (jobs.isLeft()) {
        co_return Left(jobs.left());
    }
    const Either<DBFailure, Unit> files =
        co_await fileDataAccess_->insertFileStaging(std::move(rows.files));
    if (files.isLeft()) {
        co_return Left(files.left());
    }
    const Either<DBFailure, Unit> links =
        co_await jobDataAccess_->insertJobFileStaging(std::move(rows.links));
    if (links.isLeft()) {
        co_return Left(links.left());
    }
    co_return Right();
}

}  // namespace tarnwell
