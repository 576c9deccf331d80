#pragma once

#include "core/domain/models/job_locations_model.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

// What the full-screen map of a job's locations opens with: the extra data of its route.
struct JobLocationDetailsArgs {
    JobLocationsModel jobLocations;
    JobModel job;
};

}  // namespace tarnwell
