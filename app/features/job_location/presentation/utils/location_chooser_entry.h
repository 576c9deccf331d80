#pragma once

#include <QString>

#include "core/domain/models/job_locations_model.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_state.h"
#include "features/job_location/presentation/utils/tappable_location.h"

namespace tarnwell {

// The text of one line of the chooser shown when a tap hit several of a job's locations.
class LocationChooserEntry {
public:
    static inline const QString kOtherTitle = QStringLiteral("Location");

    // The type name, then " - " and the date of the first history entry of a chosen day that
    // lists a drawn location's id; other records have no date.
    static QString text(const TappableLocation& location, const JobLocationsModel& jobLocations,
                        const JobLocationMapFilterState::LayerSelection& choice);

    // A record's type name; "Location" for anything else.
    static QString title(const TappableLocation& location);
    // Empty when no chosen day lists the location.
    static QString dateSuffix(const TappableLocation& location,
                              const JobLocationsModel& jobLocations,
                              const JobLocationMapFilterState::LayerSelection& choice);
};

}  // namespace tarnwell
