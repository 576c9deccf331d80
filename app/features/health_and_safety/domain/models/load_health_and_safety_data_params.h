#pragma once

#include "core/domain/models/geometry_extent.h"

namespace tarnwell {

// What the health-and-safety layer asks about: the visible extent for a load, the small box
// around the tapped point for a tap.
struct LoadHealthAndSafetyDataParams {
    GeometryExtent bounds;
};

}  // namespace tarnwell
