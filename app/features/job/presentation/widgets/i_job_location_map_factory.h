#pragma once

#include <memory>

#include "core/domain/models/job_locations_model.h"
#include "features/job/data/models/job_model.h"

class QWidget;

namespace tarnwell {

class SelectInlineLocationCubit;

// Makes the map of one job's locations. The job page's locations box holds it as a thumbnail;
// the job-location feature registers the real map, so the job feature does not depend on it.
class IJobLocationMapFactory {
public:
    virtual ~IJobLocationMapFactory() = default;

    // A non-interactive thumbnail; while `isExpandable` is set a tap opens the full-screen map.
    // The box that holds it owns `inlineSelection`, which outlives the map it is given to.
    virtual QWidget* makeJobLocationThumbnail(const JobLocationsModel& jobLocations,
                                              const JobModel& job, bool isExpandable,
                                              SelectInlineLocationCubit* inlineSelection,
                                              QWidget* parent) const = 0;
    // The selection state holder a locations box makes on first use and keeps until it goes;
    // none by default, for maps that keep no selection of their own.
    virtual std::shared_ptr<SelectInlineLocationCubit> makeInlineSelection() const {
        return nullptr;
    }
};

}  // namespace tarnwell
