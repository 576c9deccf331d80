/*
 * Runs the map's job reads and turns their outcome into layer data and a status. A reload and a
 * selection by id write to the JobMapLayerViewModel before the final status goes out, so a
 * listener that reacts to the status finds the new data in place. A tap on a box hands its result
 * to the job service instead.
 */
#include "job_selection_cubit.h"

#include "features/job/services/i_job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"

namespace tarnwell {

QString toString(JobSelectionStatus status) {
    switch (status) {
        case JobSelectionStatus::initial:
            return QStringLiteral("JobSelectionStatus.initial");
        case JobSelectionStatus::loading:
            return QStringLiteral("JobSelectionStatus.loading");
        case JobSelectionStatus::onMapLoadedSuccess:
            return QStringLiteral("JobSelectionStatus.onMapLoadedSuccess");
        case JobSelectionStatus::onTap:
            return QStringLiteral("JobSelectionStatus.onTap");
        case JobSelectionStatus::onTapLoadedSuccess:
            return QStringLiteral("JobSelectionStatus.onTapLoadedSuccess");
        case JobSelectionStatus::onTapObjectNotFound:
            return QStringLiteral("JobSelectionStatus.onTapObjectNotFound");
        case JobSelectionStatus::onTapClose:
            return QStringLiteral("JobSelectionStatus.onTapClose");
        case JobSelectionStatus::onReSelectJob:
            return QStringLiteral("JobSelectionStatus.onReSelectJob");
    }
    // A null string for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new status is left out.
    return {};
}

JobSelectionCubit::JobSelectionCubit(std::shared_ptr<IJobService> jobService,
                                     std::shared_ptr<JobMapLayerViewModel> jobMapLayer)
    : StateHolder(JobSelectionState{}, Emission::SkipEqualAfterFirst),
      jobService_(std::move(jobService)),
      jobMapLayer_(std::move(jobMapLayer)) {
}

QCoro::Task<void> JobSelectionCubit::refreshJobLayer() {
    emitState(state().copyWith(JobSelectionStatus::loading));
    std::vector<JobModel> jobs = co_await jobService_->getJobs();
    jobMapLayer_->setJobs(std::move(jobs));
    emitState(state().copyWith(JobSelectionStatus::onMapLoadedSuccess));
}

QCoro::Task<void> JobSelectionCubit::tapOnJobById(std::int64_t jobId) {
    emitState(state().copyWith(JobSelectionStatus::onTap));
    // The read is scoped to the current user and instance: a device-made job of another user
    // with the same (negative) id is not found.
    std::optional<JobModel> job = co_await jobService_->getJobById(jobId);
    if (!job) {
        jobMapLayer_->setSelectedJob(std::nullopt);
        jobMapLayer_->setSelectedExtent(std::nullopt);
        emitState(state().copyWith(JobSelectionStatus::onTapObjectNotFound));
        co_return;
    }
    // A job is a single point, so its box has no size: lat 51.5 and long -0.1 give {51.5, -0.1,
    // 51.5, -0.1}. It is built before the next statement moves the job away.
    const GeometryExtent point{job->lat, job->long_, job->lat, job->long_};
    jobMapLayer_->setSelectedJob(std::move(job));
    jobMapLayer_->setSelectedExtent(point);
    emitState(state().copyWith(JobSelectionStatus::onTapLoadedSuccess));
}

QCoro::Task<bool> JobSelectionCubit::tapOnJob(GeometryExtent extent) {
    emitState(state().copyWith(JobSelectionStatus::onTap));
    std::vector<JobModel> jobs = co_await jobService_->getJobsByExtent(extent);
    const bool found = !jobs.empty();
    std::optional<JobModel> first;
    if (found) {
        first = std::move(jobs.front());
    }
    // Called on a miss too, then with an empty job, so the service also hears of a tap that hit
    // nothing.
    jobService_->selectJob(std::move(first), extent);
    emitState(state().copyWith(found ? JobSelectionStatus::onTapLoadedSuccess
                                     : JobSelectionStatus::onTapObjectNotFound));
    co_return found;
}

}  // namespace tarnwell
