#pragma once

#include <optional>

#include "mapview/lat_lng.h"

namespace tarnwell {

// The map position kept with the registration, and where a map without one starts.
class StoredMapCamera {
public:
    static constexpr mapview::LatLng kDefaultCentre{-39.58, 174.268};
    static constexpr double kDefaultZoom = 16;

    // Only when both coordinates are stored as numbers; nothing before a registration context
    // is open.
    static std::optional<mapview::LatLng> centre();
    static std::optional<double> zoom();
};

}  // namespace tarnwell
