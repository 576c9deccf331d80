#pragma once

#include <QCoroTask>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/either.h"
#include "core/domain/models/geometry_extent.h"
#include "core/error/failures.h"
#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"
#include "features/data_synchronisation_management/data/i_sync_data_access.h"
#include "features/job/data/models/job_model.h"
#include "features/job/domain/job_lifecycle_status.h"
#include "features/job/domain/job_sync_status.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The job table, its staging twin and the job-file links. Unless stated otherwise, database
// errors are thrown to the caller.
//
// The operations on one job act on the row of that id in the stored registration's ERP
// instance and user; no stored ERP instance id or user id throws std::logic_error. The form
// rows of a job hang on its id alone.
class IJobDataAccess : public virtual ISyncDataAccess {
public:
    ~IJobDataAccess() override = default;

    // The live (not deleted) jobs of the ERP instance and user, in row order.
    [[nodiscard]] virtual QCoro::Task<std::vector<JobModel>> getJobs(std::int64_t erpInstanceId,
                                                                     std::int64_t userId) = 0;
    // As getJobs, of the jobs whose position lies in the box, edges included.
    [[nodiscard]] virtual QCoro::Task<std::vector<JobModel>> getJobsByExtent(
        std::int64_t erpInstanceId, GeometryExtent extent, std::int64_t userId) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<JobModel>> getJobById(std::int64_t jobId) = 0;
    // unassigned when there is no such job.
    [[nodiscard]] virtual QCoro::Task<JobLifecycleStatus> getJobLifecycleStatusById(
        std::int64_t jobId) = 0;
    // Every row of the ERP instance and user, deleted ones included.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, std::vector<DB_Job>>> getAllUserJobs(
        std::int64_t erpInstanceId, std::int64_t userId) = 0;

    // In progress and pending sync; the start time is set if it has none. No such job throws
    // StateError.
    [[nodiscard]] virtual QCoro::Task<void> saveJob(std::int64_t jobId) = 0;
    // Completed and pending sync, completed now. Runs on the transaction given, else on the
    // database.
    [[nodiscard]] virtual QCoro::Task<void> completeJob(std::int64_t jobId,
                                                        IQueryExecutor* transaction = nullptr) = 0;
    // In progress and not synced, without completion time; on the transaction given, if any.
    [[nodiscard]] virtual QCoro::Task<void> uncompleteJob(
        std::int64_t jobId, IQueryExecutor* transaction = nullptr) = 0;
    [[nodiscard]] virtual QCoro::Task<void> updateJobSyncStatus(std::int64_t jobId,
                                                                JobSyncStatus status) = 0;
    // The job row, its form history, form parts and file links, in one transaction; the file
    // rows stay. Works without a job row too.
    [[nodiscard]] virtual QCoro::Task<void> deleteJob(std::int64_t jobId) = 0;

    // Adds a new adhoc job's form part inside the transaction that writes the job's row.
    using AdhocFormPartWriter =
        std::function<QCoro::Task<void>(IQueryExecutor& transaction, std::int64_t jobId)>;

    // Writes the adhoc form's row, then a new job made from it and (through addFormPart) its
    // form part in one transaction; gives the job's id, one below the lowest negative id on the
    // device (-1 for the first). Params without a pinned position throw std::invalid_argument
    // after the form row is written; a failing addFormPart leaves no job row.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> createAdhocJob(
        AdhocJobParams params, AdhocFormModel adhocForm, AdhocFormPartWriter addFormPart = {}) = 0;

    // Empties both staging tables, of every ERP instance and user.
    [[nodiscard]] virtual QCoro::Task<void> clearStagingJobTable() = 0;
    // One batch of plain inserts; never throws: a failure is reported and gives the DBFailure
    // "Error inserting staging job." (or "... job file.") with nothing of the batch kept.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> insertJobStaging(
        std::vector<JobStagingSchemaCompanion> rows) = 0;
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> insertJobFileStaging(
        std::vector<JobFileStagingSchemaCompanion> rows) = 0;
    // No for a local job that is exactly "completed" or "inProgress": a download must not
    // overwrite work on the device.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, bool>> canUpdateJobFromSynchronisation(
        DB_Job row) = 0;
    // Merges the staged jobs and links into the live tables and writes the sync-control row, in
    // one transaction. A live job keeps its sync status, its lifecycle status while it is
    // pending sync, its start and completion times, its adhoc data and its deletion flag. A
    // failure of the merge leaves every table as it was and gives the DBFailure "Error syncing
    // jobs from staging."; a failed read before it is thrown.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> syncJobsFromStaging(
        std::int64_t erpInstanceId, SyncControlSchemaCompanion syncControl,
        std::int64_t userId) = 0;
};

}  // namespace tarnwell
