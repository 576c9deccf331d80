/*
 * Gathers what a map needs to load, frame and group a job's stored locations. The ids come from
 * the job itself, while the bounds and the groups are worked out from records the caller supplies.
 * Nothing is kept between calls, and absent lists, null records and missing values are passed
 * over.
 */
#include "features/job_location/presentation/utils/job_stored_locations.h"

#include "features/location_feature/location/domain/models/map_location_model.h"

namespace tarnwell {

std::vector<std::int64_t> JobStoredLocations::idsOf(const JobLocationsModel& jobLocations) {
    std::vector<std::int64_t> ids;
    if (jobLocations.historicLocations) {
        for (const HistoricLocationModel& entry : *jobLocations.historicLocations) {
            if (entry.locationsIDs) {
                ids.insert(ids.end(), entry.locationsIDs->begin(), entry.locationsIDs->end());
            }
        }
    }
    if (jobLocations.currentLocations) {
        for (const auto& feature : jobLocations.currentLocations->features) {
            if (feature.properties && feature.properties->locationID) {
                ids.push_back(*feature.properties->locationID);
            }
        }
    }
    return ids;
}

std::optional<mapview::LatLngBounds> JobStoredLocations::boundsOf(const MapLocations& records) {
    std::optional<mapview::LatLngBounds> bounds;
    for (const auto& record : records) {
        // This asks whether a value is there, not what it is, so a bound of 0 still counts.
        if (!record || !record->latMax || !record->longMax || !record->latMin || !record->longMin) {
            continue;
        }
        const mapview::LatLngBounds box({*record->latMax, *record->longMax},
                                        {*record->latMin, *record->longMin});
        // The first complete box seeds the union, so no made-up starting point can widen it:
        // latitudes 1 to 2 and 4 to 5 give 1 to 5.
        if (bounds) {
            bounds->extend(box);
        } else {
            bounds = box;
        }
    }
    return bounds;
}

std::map<std::int64_t, MapLocations> JobStoredLocations::byLocationType(
    const MapLocations& records) {
    std::map<std::int64_t, MapLocations> groups;
    for (const auto& record : records) {
        if (record && record->locationTypeId) {
            groups[*record->locationTypeId].push_back(record);
        }
    }
    return groups;
}

}  // namespace tarnwell
