#pragma once

#include <optional>
#include <string>

#include "core/utils/json.h"
#include "quillmere/src/core/position.h"

namespace tarnwell {

// Positions and accuracies as the geolocation plug-in's channel carries them.
class PositionCodec {
public:
    // Nothing unless latitude and longitude are finite numbers; other missing values are 0.0.
    static std::optional<quillmere::Position> decode(const Json& position);
    static std::string accuracyName(quillmere::LocationAccuracy accuracy);
};

}  // namespace tarnwell
