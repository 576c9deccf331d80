#pragma once

#include <functional>
#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "features/data_synchronisation_management/data/sync_data_access.h"
#include "features/job/data/models/job_files.h"
#include "i_job_data_access.h"

namespace tarnwell {

// The job tables on the application's database. Its sync date is that of the job dataset. The
// times it sets come from the clock (the system's by default). The database must outlive every
// task started.
class JobDataAccess final : public SyncDataAccess, public IJobDataAccess {
public:
    using Clock = std::function<DateTime()>;

    explicit JobDataAccess(std::shared_ptr<IQueryExecutor> database, Clock clock = &DateTime::now);

    [[nodiscard]] QCoro::Task<std::vector<JobModel>> getJobs(std::int64_t erpInstanceId,
                                                             std::int64_t userId) override;
    [[nodiscard]] QCoro::Task<std::vector<JobModel>> getJobsByExtent(std::int64_t erpInstanceId,
                                                                     GeometryExtent extent,
                                                                     std::int64_t userId) override;
    [[nodiscard]] QCoro::Task<std::optional<JobModel>> getJobById(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<JobLifecycleStatus> getJobLifecycleStatusById(
        std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, std::vector<DB_Job>>> getAllUserJobs(
        std::int64_t erpInstanceId, std::int64_t userId) override;
    [[nodiscard]] QCoro::Task<void> saveJob(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<void> completeJob(std::int64_t jobId,
                                                IQueryExecutor* transaction = nullptr) override;
    [[nodiscard]] QCoro::Task<void> uncompleteJob(std::int64_t jobId,
                                                  IQueryExecutor* transaction = nullptr) override;
    [[nodiscard]] QCoro::Task<void> updateJobSyncStatus(std::int64_t jobId,
                                                        JobSyncStatus status) override;
    [[nodiscard]] QCoro::Task<void> deleteJob(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<std::int64_t> createAdhocJob(
        AdhocJobParams params, AdhocFormModel adhocForm,
        AdhocFormPartWriter addFormPart = {}) override;
    [[nodiscard]] QCoro::Task<void> clearStagingJobTable() override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> insertJobStaging(
        std::vector<JobStagingSchemaCompanion> rows) override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> insertJobFileStaging(
        std::vector<JobFileStagingSchemaCompanion> rows) override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, bool>> canUpdateJobFromSynchronisation(
        DB_Job row) override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> syncJobsFromStaging(
        std::int64_t erpInstanceId, SyncControlSchemaCompanion syncControl,
        std::int64_t userId) override;

private:
    // The rows of the current registration with that id; at most one.
    [[nodiscard]] QCoro::Task<std::vector<DB_Job>> currentRowsOf(std::int64_t jobId);
    // The files behind the user's active links, of the one job or of all, by job.
    [[nodiscard]] QCoro::Task<JobFilesById> linkedFiles(std::int64_t erpInstanceId,
                                                        std::int64_t userId,
                                                        std::optional<std::int64_t> jobId);
    // The rows as models, with the files of all of them read in one query.
    [[nodiscard]] QCoro::Task<std::vector<JobModel>> toModels(std::vector<DB_Job> rows,
                                                              std::int64_t erpInstanceId,
                                                              std::int64_t userId,
                                                              std::optional<std::int64_t> jobId);
    [[nodiscard]] QCoro::Task<std::vector<JobModel>> liveJobsWhere(QString where,
                                                                   SqlArguments arguments,
                                                                   std::int64_t erpInstanceId,
                                                                   std::int64_t userId);
    // One UPDATE of the current registration's row of the id.
    // On the transaction given, else on the database.
    [[nodiscard]] QCoro::Task<void> updateCurrentJob(std::int64_t jobId, QString assignments,
                                                     SqlArguments arguments,
                                                     IQueryExecutor* transaction = nullptr);
    // The job row with the next adhoc id, then its form part; the id goes into newId.
    [[nodiscard]] static QCoro::Task<void> insertAdhocJobIn(IQueryExecutor& transaction,
                                                            JobSchemaCompanion job,
                                                            AdhocFormPartWriter addFormPart,
                                                            std::shared_ptr<std::int64_t> newId);
    DateTime nowUtc() const { return clock_().toUtc(); }

    Clock clock_;
};

}  // namespace tarnwell
