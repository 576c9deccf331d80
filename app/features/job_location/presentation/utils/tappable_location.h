#pragma once

#include <QSet>
#include <optional>
#include <variant>
#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "features/job_location/presentation/cubit/select_location_on_map_state.h"
#include "features/location_feature/location/domain/models/map_location_model.h"

namespace tarnwell {

// A record the tap test of a job location map walks: a stored location's map record or an
// inline location, compared by identity. Both kinds carry their extent and their GeoJSON text
// under the same names.
using TappableLocation = SelectLocationOnMapState::HitLocation;
using TappableLocations = std::vector<TappableLocation>;

// The record's extent; none unless all four bounding values are there.
inline std::optional<GeometryExtent> extentOf(const TappableLocation& location) {
    return std::visit(
        [](const auto& record) -> std::optional<GeometryExtent> {
            if (!record || !record->latMin || !record->longMin || !record->latMax
                || !record->longMax) {
                return std::nullopt;
            }
            return GeometryExtent{*record->latMin, *record->longMin, *record->latMax,
                                  *record->longMax};
        },
        location);
}

inline std::optional<QString> geometryOf(const TappableLocation& location) {
    return std::visit(
        [](const auto& record) -> std::optional<QString> {
            return record ? record->geometry : std::nullopt;
        },
        location);
}

inline std::int64_t idOf(const TappableLocation& location) {
    return std::visit([](const auto& record) -> std::int64_t { return record ? record->id : 0; },
                      location);
}

// The records of distinct ids, each the first of its id in the list's order: a location drawn by
// two layers of a map is one location.
inline TappableLocations distinctLocations(const TappableLocations& locations) {
    TappableLocations distinct;
    QSet<std::int64_t> seen;
    for (const TappableLocation& location : locations) {
        const std::int64_t id = idOf(location);
        if (!seen.contains(id)) {
            seen.insert(id);
            distinct.push_back(location);
        }
    }
    return distinct;
}

}  // namespace tarnwell
