#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/location_feature/location/presentation/location_overlay_layer.h"

namespace tarnwell {

struct LocationTypeModel;

// The layer of one map layer bound to a location type, by the geometry type the type declares
// (compared exactly): markers for the point types, lines for the line types, polygons for the
// polygon types, and for "All (Supports any type)" a group of the three, markers lowest, each
// with the locations whose lower-cased geometry text names its kind ("point", "line",
// "polygon"; a text naming two goes to both). The layer gets the locations of its type alone.
// A type id that is not given, or names no type, gives a marker layer without locations; any
// other geometry type an empty group, which paints nothing.
std::unique_ptr<mapview::MapLayer> generateLocationLayer(
    const std::vector<std::shared_ptr<const LocationTypeModel>>& locationTypes,
    const MapLocations& locations, bool ignoreLayerSelection, std::int64_t layerId,
    std::optional<std::int64_t> locationTypeId, const LocationLayerContext& context);

}  // namespace tarnwell
