/*
 * Translates between the plug-in's JSON and the engine's position types. decode insists on both
 * coordinates and is lenient about the rest, with positionNumberOr settling each number.
 */
#include "position_codec.h"

#include <cmath>

namespace tarnwell {

namespace {

// Treats a missing key, a value of another type and an infinite number alike, so callers need no
// checks of their own.
double positionNumberOr(const Json& object, const char* key, double fallback) {
    if (!object.contains(key) || !object[key].is_number()) {
        return fallback;
    }
    const double value = object[key].get<double>();
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

std::optional<quillmere::Position> PositionCodec::decode(const Json& position) {
    if (!position.is_object()) {
        return std::nullopt;
    }
    // NAN marks a coordinate as absent, since 0.0 is a real latitude and longitude and could not
    // be told from a missing one.
    const double latitude = positionNumberOr(position, "latitude", NAN);
    const double longitude = positionNumberOr(position, "longitude", NAN);
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        return std::nullopt;
    }
    quillmere::Position decoded;
    decoded.latitude = latitude;
    decoded.longitude = longitude;
    decoded.altitude = positionNumberOr(position, "altitude", 0.0);
    decoded.accuracy = positionNumberOr(position, "accuracy", 0.0);
    decoded.heading = positionNumberOr(position, "heading", 0.0);
    decoded.speed = positionNumberOr(position, "speed", 0.0);
    // The channel counts in milliseconds and DateTime here in microseconds, so 1500 becomes
    // 1500000. Without an integer timestamp the field keeps its default.
    if (position.contains("timestamp") && position["timestamp"].is_number_integer()) {
        decoded.timestamp = quillmere::DateTime::fromMicrosecondsSinceEpoch(
            position["timestamp"].get<qint64>() * 1000, true);
    }
    return decoded;
}

std::string PositionCodec::accuracyName(quillmere::LocationAccuracy accuracy) {
    using quillmere::LocationAccuracy;
    switch (accuracy) {
        case LocationAccuracy::lowest:
            return "lowest";
        case LocationAccuracy::low:
            return "low";
        case LocationAccuracy::medium:
            return "medium";
        case LocationAccuracy::high:
            return "high";
        case LocationAccuracy::best:
            return "best";
        // Leaves the switch for the final return, which also answers for a value outside the
        // enumeration.
        case LocationAccuracy::bestForNavigation:
            break;
    }
    return "bestForNavigation";
}

}  // namespace tarnwell
