#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "core/analytics/i_analytics_service.h"
#include "features/data_synchronisation_management/domain/job_download_result.h"
#include "features/data_synchronisation_management/domain/job_upload_result.h"
#include "features/data_synchronisation_management/domain/upload_job_server_status.h"
#include "features/file/data/i_file_data_access.h"
#include "features/file/services/i_file_service.h"
#include "features/file/services/i_file_storage_manager.h"
#include "features/form/services/i_form_service.h"
#include "features/job/data/datasources/i_job_api_service.h"
#include "features/job/data/i_job_data_access.h"
#include "i_job_map_layer_selection.h"
#include "i_job_service.h"

namespace tarnwell {

// Jobs for the screens, the map and the form actions, over the job store, the file service and
// the media folders; and the job download and upload of a synchronisation.
class JobService final : public IJobService {
public:
    using Clock = std::function<DateTime()>;

    // The form service and the job endpoints serve only the download and the upload, which
    // throw std::logic_error without them. The clock gives download and sending times.
    JobService(std::shared_ptr<IJobDataAccess> jobDataAccess,
               std::shared_ptr<IFileDataAccess> fileDataAccess,
               std::shared_ptr<IFileStorageManager> fileStorageManager,
               std::shared_ptr<IFileService> fileService,
               std::shared_ptr<IJobMapLayerSelection> jobMapLayer,
               std::shared_ptr<IAnalyticsService> analytics,
               std::shared_ptr<IFormService> formService = nullptr,
               std::shared_ptr<IJobApiService> jobApi = nullptr, Clock clock = &DateTime::now);

    [[nodiscard]] QCoro::Task<std::vector<JobModel>> getJobs() override;
    [[nodiscard]] QCoro::Task<std::optional<JobModel>> getJobById(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<std::vector<JobModel>> getJobsByExtent(
        GeometryExtent extent) override;
    void selectJob(std::optional<JobModel> job, GeometryExtent extent) override;
    [[nodiscard]] QCoro::Task<JobLifecycleStatus> getJobLifecycleStatusById(
        std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<void> saveJob(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<void> completeJob(std::int64_t jobId,
                                                IQueryExecutor* transaction = nullptr) override;
    [[nodiscard]] QCoro::Task<void> uncompleteJob(std::int64_t jobId,
                                                  IQueryExecutor* transaction = nullptr) override;
    [[nodiscard]] QCoro::Task<bool> deleteJob(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<std::optional<JobModel>> createAdhocJob(
        AdhocJobParams params, AdhocFormModel adhocForm) override;
    [[nodiscard]] QCoro::Task<bool> doesPropertyHaveAdhocJobCreated(MapPolygon polygon) override;

    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override;
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptUpload() override;

    // Pages through the server's jobs, deletes the ones it reports finished and stages the
    // others with their forms, answers and files, then moves the staging into the live tables
    // with the new sync date. The first failure ends it and is returned; errors are thrown.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, JobDownloadResult>> download();
    // How the server answered one job: the status, none when it did not accept the job; and
    // its refusal for that case and for a job it cancelled.
    struct SavedJobOutcome {
        std::optional<UploadJobServerStatus> status;
        std::optional<RefusedJobUpload> refusal;
    };

    // Sends one job with its media. No status when the server did not accept it (a status
    // other than 200 and 409 below 500): the job stays as it is, and the status is reported.
    // Throws for a reply it cannot read, a 5xx or transport error, an adhoc job without its
    // data, a media path outside the job's folder and a failure of the form service.
    [[nodiscard]] QCoro::Task<SavedJobOutcome> saveJobToServer(JobModel job);

private:
    // The staging rows of one page.
    struct StagingRows {
        std::vector<JobStagingSchemaCompanion> jobs;
        std::vector<FileStagingSchemaCompanion> files;
        std::vector<JobFileStagingSchemaCompanion> links;
    };
    // What one download has done so far.
    struct DownloadProgress {
        std::int64_t erpInstanceId = 0;
        std::int64_t userId = 0;
        std::vector<DB_Job> localJobs;
        JobDownloadResult result;
        // Files already staged; a file shared by jobs is staged once.
        std::set<std::int64_t> stagedFileIds;
    };
    // The request and where its media files lie.
    struct PreparedUpload {
        SaveJobRequest request;
        std::vector<std::vector<quillmere::MediaFile>> mediaFiles;
    };

    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> stagePage(JobApiData page,
                                                                  DownloadProgress* progress);
    // False when the record's local twin must not be overwritten.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, bool>> stageRecord(const JobApiRecord& record,
                                                                    DownloadProgress* progress,
                                                                    StagingRows* rows);
    // Whether the local twin of a job the server reports finished must stay for its media.
    [[nodiscard]] QCoro::Task<bool> keepsUnsentMedia(const DB_Job* twin);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> saveServerAnswers(
        const JobApiRecord& record);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> insertStagingRows(StagingRows rows);
    [[nodiscard]] QCoro::Task<PreparedUpload> prepareUpload(const JobModel& job);
    [[nodiscard]] QCoro::Task<bool> uploadRequestedFiles(const SaveJobApiData& reply,
                                                         const PreparedUpload& prepared);
    // A completed job waiting for upload whose media folder holds files.
    [[nodiscard]] QCoro::Task<bool> holdsMediaWaitingForUpload(std::int64_t jobId,
                                                               JobLifecycleStatus lifecycle,
                                                               JobSyncStatus sync);
    IFormService& formService() const;
    IJobApiService& jobApi() const;

    std::shared_ptr<IJobDataAccess> jobDataAccess_;
    std::shared_ptr<IFileDataAccess> fileDataAccess_;
    std::shared_ptr<IFileStorageManager> fileStorageManager_;
    std::shared_ptr<IFileService> fileService_;
    std::shared_ptr<IJobMapLayerSelection> jobMapLayer_;
    std::shared_ptr<IAnalyticsService> analytics_;
    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<IJobApiService> jobApi_;
    Clock clock_;
};

}  // namespace tarnwell
