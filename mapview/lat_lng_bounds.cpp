/*
 * Keeps a box as its south-west and north-east corners. The constructor clamps and orders them,
 * and extend() only moves edges outwards, so that order holds from then on.
 */
#include "mapview/lat_lng_bounds.h"

#include <algorithm>
#include <cmath>

namespace tarnwell::mapview {
namespace {

LatLng clampedToWorld(LatLng position) {
    return {std::clamp(position.latitude, -90.0, 90.0),
            std::clamp(position.longitude, -180.0, 180.0)};
}

}  // namespace

LatLngBounds::LatLngBounds(LatLng corner, LatLng oppositeCorner) {
    const LatLng a = clampedToWorld(corner);
    const LatLng b = clampedToWorld(oppositeCorner);
    // Each axis is sorted by itself: longitudes 170 and -170 give the box from -170 to 170.
    southWest_ = {std::min(a.latitude, b.latitude), std::min(a.longitude, b.longitude)};
    northEast_ = {std::max(a.latitude, b.latitude), std::max(a.longitude, b.longitude)};
}

LatLngBounds LatLngBounds::fromPoints(const std::vector<LatLng>& points) {
    if (points.empty()) {
        return {LatLng{}, LatLng{}};
    }
    // Starts from the first point, since starting from a default box would pull (0, 0) in.
    LatLngBounds bounds(points.front(), points.front());
    for (const LatLng& point : points) {
        bounds.extend(point);
    }
    return bounds;
}

// The middle in degrees; CameraFit averages projected corners instead.
LatLng LatLngBounds::center() const {
    return {(south() + north()) / 2.0, (west() + east()) / 2.0};
}

bool LatLngBounds::contains(LatLng position) const {
    return position.latitude >= south() && position.latitude <= north()
           && position.longitude >= west() && position.longitude <= east();
}

bool LatLngBounds::isFinite() const {
    return std::isfinite(south()) && std::isfinite(west()) && std::isfinite(north())
           && std::isfinite(east());
}

void LatLngBounds::extend(LatLng position) {
    // Going through a box of no size clamps the point too: latitude 95 extends the box to 90.
    extend(LatLngBounds(position, position));
}

void LatLngBounds::extend(const LatLngBounds& other) {
    southWest_ = {std::min(south(), other.south()), std::min(west(), other.west())};
    northEast_ = {std::max(north(), other.north()), std::max(east(), other.east())};
}

}  // namespace tarnwell::mapview
