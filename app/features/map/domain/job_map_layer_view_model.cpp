/*
 * Holds the job layer's values and announces their replacement: a setter stores the new value
 * before it emits changed, so a directly connected slot already reads the new one.
 */
#include "job_map_layer_view_model.h"

namespace tarnwell {

JobMapLayerViewModel::JobMapLayerViewModel(std::vector<JobModel> jobs, QObject* parent)
    : QObject(parent), jobs_(std::move(jobs)) {
}

void JobMapLayerViewModel::setJobs(std::vector<JobModel> jobs) {
    jobs_ = std::move(jobs);
    emit changed();
}

void JobMapLayerViewModel::setSelectedJob(std::optional<JobModel> job) {
    selectedJob_ = std::move(job);
    emit changed();
}

void JobMapLayerViewModel::setSelectedExtent(std::optional<GeometryExtent> extent) {
    selectedExtent_ = extent;
    emit changed();
}

}  // namespace tarnwell
