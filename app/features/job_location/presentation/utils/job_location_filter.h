#pragma once

#include <QSet>

#include "core/domain/models/job_locations_model.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_state.h"

namespace tarnwell {

// What a job location map shows of a job's locations for the layer choice.
class JobLocationFilter {
public:
    static inline const QString kCurrentLocations = QStringLiteral("Current Locations");

    // No choice yet: the current locations without any history. Otherwise the history entries
    // whose date text is the name of a chosen line, in their order (an absent history stays
    // absent), and the current locations only while "Current Locations" is chosen (else an
    // empty collection). The job's id stays.
    static JobLocationsModel filter(const JobLocationsModel& jobLocations,
                                    const JobLocationMapFilterState::LayerSelection& selection);
    // The names of the chosen lines.
    static QSet<QString> chosenNames(const JobLocationMapFilterState::LayerSelection& selection);
};

}  // namespace tarnwell
