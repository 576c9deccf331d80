#pragma once

#include <vector>

#include "mapview/lat_lng.h"

namespace tarnwell::mapview {

// An axis-aligned box of latitudes and longitudes. Corners given the wrong way round are put in
// order; every edge stays within ±90° latitude and ±180° longitude.
class LatLngBounds {
public:
    LatLngBounds(LatLng corner, LatLng oppositeCorner);

    // The smallest box that holds every point. Note: an empty list gives the box of (0, 0).
    static LatLngBounds fromPoints(const std::vector<LatLng>& points);

    LatLng southWest() const { return southWest_; }
    LatLng northEast() const { return northEast_; }
    double south() const { return southWest_.latitude; }
    double west() const { return southWest_.longitude; }
    double north() const { return northEast_.latitude; }
    double east() const { return northEast_.longitude; }
    LatLng center() const;
    bool contains(LatLng position) const;
    bool isFinite() const;

    // Grows the box to hold the point or the other box.
    void extend(LatLng position);
    void extend(const LatLngBounds& other);

    friend bool operator==(const LatLngBounds&, const LatLngBounds&) = default;

private:
    LatLng southWest_;
    LatLng northEast_;
};

}  // namespace tarnwell::mapview
