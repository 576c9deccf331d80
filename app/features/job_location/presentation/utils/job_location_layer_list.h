#pragma once

#include <QString>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_state.h"

namespace tarnwell {

// The lines of a job location map's layer panel, worked out from the run's layer choice and the
// job's locations.
class JobLocationLayerList {
public:
    using LayerSelection = JobLocationMapFilterState::LayerSelection;

    // One row of the panel: a name shown once, with the flag of its first entry.
    struct Row {
        QString layerName;
        bool isSelected = false;

        bool operator==(const Row&) const = default;
    };

    // The choice when one is made; else the job's own list: "Current Locations", ticked, when
    // the job has a collection of current locations (even an empty one), then one unticked
    // line per dated history entry with location ids, oldest first.
    static LayerSelection layerList(const JobLocationsModel& jobLocations,
                                    const LayerSelection& choice);
    static LayerSelection defaultList(const JobLocationsModel& jobLocations);

    // The distinct names of the list, in list order.
    static std::vector<Row> rows(const LayerSelection& list);

    // Every entry of the name flipped; every other entry stays the very same entry.
    static LayerSelection toggled(const LayerSelection& list, const QString& layerName);

    // Whether tapping a row switches a day of the history on.
    static bool switchesDayOn(const Row& row);
};

}  // namespace tarnwell
