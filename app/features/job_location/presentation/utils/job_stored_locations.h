#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "features/location_feature/location/presentation/location_overlay_layer.h"
#include "mapview/lat_lng_bounds.h"

namespace tarnwell {

// The stored location records that a job's locations name, as a job location map draws them.
class JobStoredLocations {
public:
    // The ids of every history entry in order, then the id of each current location that names
    // one; duplicates stay.
    static std::vector<std::int64_t> idsOf(const JobLocationsModel& jobLocations);
    // The union of the boxes of the records that have all four bounding values; none when no
    // record has.
    static std::optional<mapview::LatLngBounds> boundsOf(const MapLocations& records);
    // The records of each location type, each group in the records' order; records without a
    // type are in no group.
    static std::map<std::int64_t, MapLocations> byLocationType(const MapLocations& records);
};

}  // namespace tarnwell
