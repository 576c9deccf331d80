#pragma once

#include <optional>

#include "core/domain/models/geometry_extent.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

// Where the job service puts the selection of the map's job layer; the map implements it.
class IJobMapLayerSelection {
public:
    virtual ~IJobMapLayerSelection() = default;

    virtual void setSelectedJob(std::optional<JobModel> job) = 0;
    virtual void setSelectedExtent(std::optional<GeometryExtent> extent) = 0;
};

}  // namespace tarnwell
