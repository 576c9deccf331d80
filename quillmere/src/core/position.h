#pragma once

#include "quillmere/src/core/date_time.h"

namespace quillmere {

// A position of the device. What the source does not give is 0.0.
struct Position {
    double latitude = 0.0;                                               // degrees
    double longitude = 0.0;                                              // degrees
    double altitude = 0.0;                                               // metres
    double accuracy = 0.0;                                               // horizontal, metres
    double heading = 0.0;                                                // degrees from north
    double speed = 0.0;                                                  // metres per second
    DateTime timestamp = DateTime::fromMicrosecondsSinceEpoch(0, true);  // UTC

    bool operator==(const Position&) const = default;
};

// How hard the platform is to try for a position.
enum class LocationAccuracy { lowest, low, medium, high, best, bestForNavigation };

// A position stream's settings: the accuracy, and how far in metres the device must move from
// the last position given before the next one is given (0: every position).
struct LocationSettings {
    LocationAccuracy accuracy = LocationAccuracy::best;
    double distanceFilter = 0.0;
};

}  // namespace quillmere
