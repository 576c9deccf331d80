#pragma once

#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "features/file/data/i_file_data_access.h"
#include "features/file/services/i_file_service.h"
#include "features/file/services/i_file_storage_manager.h"
#include "features/job/data/i_job_data_access.h"
#include "i_job_map_layer_selection.h"
#include "i_job_service.h"

namespace tarnwell {

// Jobs for the screens, the map and the form actions, over the job store, the file service and
// the media folders.
class JobService final : public IJobService {
public:
    JobService(std::shared_ptr<IJobDataAccess> jobDataAccess,
               std::shared_ptr<IFileDataAccess> fileDataAccess,
               std::shared_ptr<IFileStorageManager> fileStorageManager,
               std::shared_ptr<IFileService> fileService,
               std::shared_ptr<IJobMapLayerSelection> jobMapLayer,
               std::shared_ptr<IAnalyticsService> analytics);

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

private:
    std::shared_ptr<IJobDataAccess> jobDataAccess_;
    std::shared_ptr<IFileDataAccess> fileDataAccess_;
    std::shared_ptr<IFileStorageManager> fileStorageManager_;
    std::shared_ptr<IFileService> fileService_;
    std::shared_ptr<IJobMapLayerSelection> jobMapLayer_;
    std::shared_ptr<IAnalyticsService> analytics_;
};

}  // namespace tarnwell
