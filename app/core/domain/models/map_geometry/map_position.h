#pragma once

namespace tarnwell {

// One GeoJSON position of a polygon ring, longitude first as GeoJSON writes it.
struct MapPosition {
    double longitude = 0;
    double latitude = 0;

    bool operator==(const MapPosition&) const = default;
};

}  // namespace tarnwell
