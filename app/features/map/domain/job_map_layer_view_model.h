#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "features/job/data/models/job_model.h"
#include "features/job/services/i_job_map_layer_selection.h"

namespace tarnwell {

// What the map's job layer shows: its jobs, the selected job and the box it was tapped in.
// Every setter notifies through changed, whether or not the value differs.
class JobMapLayerViewModel : public QObject, public IJobMapLayerSelection {
    Q_OBJECT

public:
    explicit JobMapLayerViewModel(std::vector<JobModel> jobs = {}, QObject* parent = nullptr);

    const std::vector<JobModel>& jobs() const { return jobs_; }
    const std::optional<JobModel>& selectedJob() const { return selectedJob_; }
    const std::optional<GeometryExtent>& selectedExtent() const { return selectedExtent_; }

    void setJobs(std::vector<JobModel> jobs);
    void setSelectedJob(std::optional<JobModel> job) override;
    void setSelectedExtent(std::optional<GeometryExtent> extent) override;

signals:
    void changed();

private:
    std::vector<JobModel> jobs_;
    std::optional<JobModel> selectedJob_;
    std::optional<GeometryExtent> selectedExtent_;
};

}  // namespace tarnwell
