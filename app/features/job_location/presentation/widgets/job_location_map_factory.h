#pragma once

#include "features/job/presentation/widgets/i_job_location_map_factory.h"

namespace tarnwell {

// The job page's thumbnail of a job's locations: a JobLocationMap that is not interactive.
class JobLocationMapFactory : public IJobLocationMapFactory {
public:
    QWidget* makeJobLocationThumbnail(const JobLocationsModel& jobLocations, const JobModel& job,
                                      bool isExpandable, SelectInlineLocationCubit* inlineSelection,
                                      QWidget* parent) const override;
};

}  // namespace tarnwell
