#pragma once

#include <cstdint>
#include <memory>

#include "core/domain/models/map_geometry/map_geometry.h"

namespace tarnwell {

// One health-and-safety record as the map draws it: at its location's position, with the shape
// that is drawn and tapped. Only the selected flag ever changes after it is made.
struct HealthAndSafetyMapViewModel {
    std::int64_t id = 0;
    double latitude = 0;
    double longitude = 0;
    std::shared_ptr<const MapGeometry> geometry;
    bool selected = false;

    // Id, position and geometry (by value); the selected flag plays no part.
    bool operator==(const HealthAndSafetyMapViewModel& other) const;
};

}  // namespace tarnwell
