#pragma once

#include <QCoroTask>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/models/geometry_extent.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"
#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"
#include "features/job/data/models/job_model.h"
#include "features/job/domain/job_lifecycle_status.h"

namespace tarnwell {

// The one way into jobs for the rest of the application. Every operation works in the stored
// registration's ERP instance and user; with none stored it throws std::logic_error.
class IJobService {
public:
    virtual ~IJobService() = default;

    // The live jobs, each with the file service's list of its files and whether its media
    // still wait for upload.
    [[nodiscard]] virtual QCoro::Task<std::vector<JobModel>> getJobs() = 0;
    // None for an unknown id; else with the file service's list of its files and whether its
    // media still wait for upload.
    [[nodiscard]] virtual QCoro::Task<std::optional<JobModel>> getJobById(std::int64_t jobId) = 0;
    // The jobs in the box, with the files the job store read.
    [[nodiscard]] virtual QCoro::Task<std::vector<JobModel>> getJobsByExtent(
        GeometryExtent extent) = 0;
    // Selects the job on the map's job layer, and the box it was tapped in; none clears both
    // without logging.
    virtual void selectJob(std::optional<JobModel> job, GeometryExtent extent) = 0;
    [[nodiscard]] virtual QCoro::Task<JobLifecycleStatus> getJobLifecycleStatusById(
        std::int64_t jobId) = 0;
    [[nodiscard]] virtual QCoro::Task<void> saveJob(std::int64_t jobId) = 0;
    // Both run on the transaction given, else on the database.
    [[nodiscard]] virtual QCoro::Task<void> completeJob(std::int64_t jobId,
                                                        IQueryExecutor* transaction = nullptr) = 0;
    [[nodiscard]] virtual QCoro::Task<void> uncompleteJob(
        std::int64_t jobId, IQueryExecutor* transaction = nullptr) = 0;
    // Removes the job's media folder and its rows, both tried; true, or the first error.
    [[nodiscard]] virtual QCoro::Task<bool> deleteJob(std::int64_t jobId) = 0;
    // Stores a new job made on the device from the adhoc form, with one form part that starts
    // from the params' initial answers; the job and its part together or not at all. Throws
    // what the store throws (std::invalid_argument for params without a pin).
    [[nodiscard]] virtual QCoro::Task<std::optional<JobModel>> createAdhocJob(
        AdhocJobParams params, AdhocFormModel adhocForm) = 0;
    // Whether a job made on the device, or any job with adhoc data, lies in one of the
    // polygon's rings (outside its holes).
    [[nodiscard]] virtual QCoro::Task<bool> doesPropertyHaveAdhocJobCreated(MapPolygon polygon) = 0;

    // The job task of a synchronisation: the server's jobs into the database. Success carries
    // a JobDownloadResult; never throws.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptDownload() = 0;
    // Sends every completed job that waits for synchronisation, with its media. Success carries
    // a JobUploadResult, a failure is a DBFailure; never throws.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptUpload() = 0;
};

}  // namespace tarnwell
