/*
 * Builds the thumbnail form of the job location map: not interactive, with no controller handed
 * in, so the map makes its own.
 */
#include "features/job_location/presentation/widgets/job_location_map_factory.h"

#include "features/job_location/presentation/widgets/job_location_map.h"

namespace tarnwell {

QWidget* JobLocationMapFactory::makeJobLocationThumbnail(const JobLocationsModel& jobLocations,
                                                         const JobModel& job, bool isExpandable,
                                                         SelectInlineLocationCubit* inlineSelection,
                                                         QWidget* parent) const {
    // Of the holders only the inline selection is set; the tap selection and follow mode serve the
    // interactive map.
    return new JobLocationMap(jobLocations, false, isExpandable, nullptr, job,
                              JobLocationMap::Holders{.inlineSelection = inlineSelection}, parent);
}

}  // namespace tarnwell
