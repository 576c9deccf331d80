#pragma once

#include <QGeoPositionInfo>
#include <optional>

#include "tarnwell_channel/json.h"

namespace tarnwell::plugins {

// A position as the channel carries it: {"latitude", "longitude", "altitude", "accuracy",
// "heading", "speed", "timestamp"}, degrees, metres, metres per second and milliseconds since
// 1970 in UTC; a value the source does not give is 0.0. Nothing for a position without a valid
// coordinate or time.
std::optional<channel::Json> positionJson(const QGeoPositionInfo& position);

}  // namespace tarnwell::plugins
