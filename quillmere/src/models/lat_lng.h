/*
 * Holds a latitude and longitude in degrees, compared exactly on both.
 */
#pragma once

namespace quillmere {

struct LatLng {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const LatLng&) const = default;
};

}  // namespace quillmere
