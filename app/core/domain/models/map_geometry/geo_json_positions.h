#pragma once

#include <optional>

#include "core/utils/json.h"
#include "map_position.h"

namespace tarnwell::geo_json {

// Readers of GeoJSON coordinate arrays. They read in place and throw JsonTypeError for a shape
// the caller cannot take.

// The value, which must be a list.
const Json& requireList(const Json& value, const char* what);
// Element index of a position, which must be a list holding a number there; any JSON number
// serves, 174 as well as 174.0.
double requireNumberAt(const Json& position, std::size_t index);
// A ring position: a list whose first two elements are numbers (an altitude after them is
// ignored); nothing for any other value.
std::optional<MapPosition> ringPosition(const Json& position);

}  // namespace tarnwell::geo_json
