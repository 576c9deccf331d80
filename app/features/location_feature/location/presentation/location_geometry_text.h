#pragma once

#include "core/utils/json.h"

namespace tarnwell {

class MapLocationModel;

// The location's GeoJSON geometry as a JSON object. Throws FormatException for a location
// without geometry text, and for text that is not JSON or not an object.
Json locationGeometryObject(const MapLocationModel& location);

}  // namespace tarnwell
