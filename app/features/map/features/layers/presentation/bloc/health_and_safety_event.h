#pragma once

#include <variant>

#include "core/domain/models/geometry_extent.h"

namespace tarnwell {

// Load the records of the visible extent.
struct HealthAndSafetyLoadOnMapEvent {
    GeometryExtent extent;
};

// Find the record under the tap box.
struct HealthAndSafetyOnTapEvent {
    GeometryExtent tapBox;
};

// Report a miss without a lookup; nothing sends it yet.
struct HealthAndSafetyOnTapObjectNotFoundEvent {};

// The selected record's page was closed.
struct HealthAndSafetyDeselectItemEvent {};

// The events of HealthAndSafetyBloc.
using HealthAndSafetyEvent =
    std::variant<HealthAndSafetyLoadOnMapEvent, HealthAndSafetyOnTapEvent,
                 HealthAndSafetyOnTapObjectNotFoundEvent, HealthAndSafetyDeselectItemEvent>;

}  // namespace tarnwell
