/*
 * Joins the job store's rows with the file service's lists and the media folders on disk, and
 * carries map selection and deletion. Listing jobs or fetching one takes the files from the file
 * service and then asks holdsMediaWaitingForUpload, which the download and the upload also
 * consult. The storage manager is shared state: its folder calls name a job by id alone, so
 * switchInstance has to run first with the registration's code and user. Status changes go to the
 * store unchanged, while deleteJob starts the folder and row deletes together and reports a
 * failure after both have ended.
 */
#include "job_service.h"

#include <exception>
#include <stdexcept>

#include "core/domain/erp_instance_code.h"
#include "core/presentation/utils/detached_task.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

namespace {

// A null failure means that the task ended normally.
struct Outcome {
    std::exception_ptr failure;
};

// Awaits the task and keeps what it threw, so that the other delete still runs to its end.
QCoro::Task<Outcome> outcomeOf(QCoro::Task<void> task) {
    Outcome outcome;
    try {
        co_await std::move(task);
    } catch (...) {
        // Kept instead of rethrown, so a failed delete does not throw where this coroutine is
        // awaited.
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

}  // namespace

JobService::JobService(std::shared_ptr<IJobDataAccess> jobDataAccess,
                       std::shared_ptr<IFileDataAccess> fileDataAccess,
                       std::shared_ptr<IFileStorageManager> fileStorageManager,
                       std::shared_ptr<IFileService> fileService,
                       std::shared_ptr<IJobMapLayerSelection> jobMapLayer,
                       std::shared_ptr<IAnalyticsService> analytics,
                       std::shared_ptr<IFormService> formService,
                       std::shared_ptr<IJobApiService> jobApi, Clock clock)
    : jobDataAccess_(std::move(jobDataAccess)),
      fileDataAccess_(std::move(fileDataAccess)),
      fileStorageManager_(std::move(fileStorageManager)),
      fileService_(std::move(fileService)),
      jobMapLayer_(std::move(jobMapLayer)),
      analytics_(std::move(analytics)),
      formService_(std::move(formService)),
      jobApi_(std::move(jobApi)),
      clock_(std::move(clock)) {
}

// Turns a null pointer into an exception at the point of use, so callers can work with the
// reference unchecked.
IFormService& JobService::formService() const {
    if (!formService_) {
        throw std::logic_error("The job service was built without the form service");
    }
    return *formService_;
}

// Follows the same rule as formService(): null is accepted at construction and rejected on use.
IJobApiService& JobService::jobApi() const {
    if (!jobApi_) {
        throw std::logic_error("The job service was built without the job endpoints");
    }
    return *jobApi_;
}

QCoro::Task<std::vector<JobModel>> JobService::getJobs() {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const std::int64_t userId = RegistrationLocalStorage::userId();
    // The file service's read is queued at once behind the job store's, so that its files are
    // read while the job rows still are. It reads every job's files of the instance, the job
    // rows being the store's to filter; only the store's jobs take theirs.
    QCoro::Task<std::vector<JobModel>> storeReading =
        jobDataAccess_->getJobs(erpInstanceId, userId);
    QCoro::Task<FilesByJob> filesReading = fileService_->getFilesOfAllJobs(erpInstanceId);
    std::vector<JobModel> jobs = co_await std::move(storeReading);
    FilesByJob files = co_await std::move(filesReading);
    for (JobModel& job : jobs) {
        // The store's ids are unique, so each list is taken once.
        job.files = files.take(job.id);
        // A job that is not both completed and pendingSync gets false without a look at the disk.
        job.filesWaitingForUpload =
            co_await holdsMediaWaitingForUpload(job.id, job.lifecycleStatus, job.syncStatus);
    }
    co_return jobs;
}

QCoro::Task<std::optional<JobModel>> JobService::getJobById(std::int64_t jobId) {
    std::optional<JobModel> job = co_await jobDataAccess_->getJobById(jobId);
    // An unknown id skips both look-ups and comes back as none.
    if (job) {
        job->files = co_await fileService_->getJobFiles(job->id);
        job->filesWaitingForUpload =
            co_await holdsMediaWaitingForUpload(job->id, job->lifecycleStatus, job->syncStatus);
    }
    co_return job;
}

QCoro::Task<bool> JobService::holdsMediaWaitingForUpload(std::int64_t jobId,
                                                         JobLifecycleStatus lifecycle,
                                                         JobSyncStatus sync) {
    // Only an upload that sent every file removes such a job, so whatever its folder holds
    // has not all been confirmed.
    if (lifecycle != JobLifecycleStatus::completed || sync != JobSyncStatus::pendingSync) {
        co_return false;
    }
    const QString code = RegistrationLocalStorage::erpInstanceCode();
    // A code that cannot name a folder has no media folders.
    if (!ErpInstanceCode::isSafe(code)) {
        co_return false;
    }
    // holdsJobFiles gets the id alone, so the manager must point at this instance and user first.
    fileStorageManager_->switchInstance(code, RegistrationLocalStorage::userId());
    // The decimal id is the folder's key, the same text that deleteJob passes; job -5 asks for
    // "-5".
    co_return co_await fileStorageManager_->holdsJobFiles(QString::number(jobId));
}

// Unlike getJobs, this neither asks the file service nor works out filesWaitingForUpload.
QCoro::Task<std::vector<JobModel>> JobService::getJobsByExtent(GeometryExtent extent) {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const std::int64_t userId = RegistrationLocalStorage::userId();
    std::vector<JobModel> jobs =
        co_await jobDataAccess_->getJobsByExtent(erpInstanceId, extent, userId);
    co_return jobs;
}

void JobService::selectJob(std::optional<JobModel> job, GeometryExtent extent) {
    // Read before the move below, which leaves a moved-from job behind.
    const bool selected = job.has_value();
    jobMapLayer_->setSelectedJob(std::move(job));
    if (!selected) {
        jobMapLayer_->setSelectedExtent(std::nullopt);
        return;
    }
    jobMapLayer_->setSelectedExtent(extent);
    Json parameters = Json::object();
    parameters["map_element_type"] = "Job";
    // selectJob is no coroutine and cannot await, so the event is sent detached and the selection
    // does not wait for it.
    runDetached(
        analytics_->logEvent(QStringLiteral("drilldown_mapElement"), std::move(parameters)));
}

QCoro::Task<JobLifecycleStatus> JobService::getJobLifecycleStatusById(std::int64_t jobId) {
    return jobDataAccess_->getJobLifecycleStatusById(jobId);
}

QCoro::Task<void> JobService::saveJob(std::int64_t jobId) {
    return jobDataAccess_->saveJob(jobId);
}

// The transaction is passed on as a bare pointer and must outlive the returned task.
QCoro::Task<void> JobService::completeJob(std::int64_t jobId, IQueryExecutor* transaction) {
    return jobDataAccess_->completeJob(jobId, transaction);
}

QCoro::Task<void> JobService::uncompleteJob(std::int64_t jobId, IQueryExecutor* transaction) {
    return jobDataAccess_->uncompleteJob(jobId, transaction);
}

QCoro::Task<bool> JobService::deleteJob(std::int64_t jobId) {
    fileStorageManager_->switchInstance(RegistrationLocalStorage::erpInstanceCode(),
                                        RegistrationLocalStorage::userId());
    // QCoro tasks start when called, so both deletes are under way before the first is awaited.
    QCoro::Task<Outcome> folder =
        outcomeOf(fileStorageManager_->deleteJobFilesFolder(QString::number(jobId)));
    QCoro::Task<Outcome> rows = outcomeOf(jobDataAccess_->deleteJob(jobId));
    const Outcome folderOutcome = co_await std::move(folder);
    const Outcome rowsOutcome = co_await std::move(rows);
    // If both failed, the folder's error is thrown, being first in the list, and the rows' error
    // is dropped.
    for (const Outcome& outcome : {folderOutcome, rowsOutcome}) {
        if (outcome.failure) {
            std::rethrow_exception(outcome.failure);
        }
    }
    co_return true;
}

}  // namespace tarnwell
