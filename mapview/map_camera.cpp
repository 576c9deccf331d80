/*
 * Converts between positions, world pixels and points of the view. A position is projected by the
 * Mercator formula, taken relative to the projected centre, turned by the rotation and shifted by
 * half the view's size; the way back undoes these steps in reverse order. The with... methods
 * build a new camera through the constructor, which clamps the latitude but stores zoom, rotation
 * and longitude as given, so callers check those themselves.
 */
#include "mapview/map_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarnwell::mapview {
namespace {

constexpr double kEarthRadiusMeters = 6378137.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Towards the poles the logarithm in projectAtZoom() runs to infinity; at this limit the world is
// as high as it is wide.
double clampedLatitude(double latitude) {
    return std::clamp(latitude, -MapCamera::kMaxLatitude, MapCamera::kMaxLatitude);
}

}  // namespace

MapCamera::MapCamera(LatLng center, double zoom, double rotation, QSizeF size)
    : center_{clampedLatitude(center.latitude), center.longitude},
      zoom_(zoom),
      rotation_(rotation),
      size_(size) {
}

MapCamera MapCamera::withCenter(LatLng center) const {
    return {center, zoom_, rotation_, size_};
}

MapCamera MapCamera::withZoom(double zoom) const {
    return {center_, zoom, rotation_, size_};
}

MapCamera MapCamera::withRotation(double rotation) const {
    return {center_, zoom_, rotation, size_};
}

MapCamera MapCamera::withSize(QSizeF size) const {
    return {center_, zoom_, rotation_, size};
}

// Doubles with each zoom level: 256 at zoom 0, 1024 at zoom 2, about 1448 at zoom 2.5.
double MapCamera::worldSize(double zoom) {
    return kTileSize * std::exp2(zoom);
}

QPointF MapCamera::projectAtZoom(LatLng position, double zoom) {
    const double size = worldSize(zoom);
    const double latitude = radians(clampedLatitude(position.latitude));
    // Not wrapped: longitude 0 gives 0.5, and 190 gives about 1.028, past the world's right edge.
    const double x = (position.longitude + 180.0) / 360.0;
    // Runs from 0 at the northern limit to 1 at the southern. On the equator the tangent is 1 and
    // its logarithm 0, which leaves 0.5.
    const double y =
        0.5
        - std::log(std::tan(std::numbers::pi / 4.0 + latitude / 2.0)) / (2.0 * std::numbers::pi);
    return {x * size, y * size};
}

LatLng MapCamera::unprojectAtZoom(QPointF worldPixel, double zoom) {
    const double size = worldSize(zoom);
    const double x = worldPixel.x() / size;
    const double y = worldPixel.y() / size;
    const double latitude =
        2.0 * std::atan(std::exp((0.5 - y) * 2.0 * std::numbers::pi)) - std::numbers::pi / 2.0;
    return {clampedLatitude(latitude * 180.0 / std::numbers::pi), x * 360.0 - 180.0};
}

QPointF MapCamera::rotated(QPointF worldOffset) const {
    const double angle = radians(rotation_);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // As y points down, a positive angle turns clockwise: at 90 degrees (10, 0) becomes (0, 10).
    // unrotated() uses the transposed matrix, which is the inverse.
    return {worldOffset.x() * c - worldOffset.y() * s, worldOffset.x() * s + worldOffset.y() * c};
}

QPointF MapCamera::unrotated(QPointF screenOffset) const {
    const double angle = radians(rotation_);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {screenOffset.x() * c + screenOffset.y() * s,
            -screenOffset.x() * s + screenOffset.y() * c};
}

QPointF MapCamera::screenPointFor(LatLng position) const {
    const QPointF offset = project(position) - project(center_);
    const QPointF half(size_.width() / 2.0, size_.height() / 2.0);
    return rotated(offset) + half;
}

LatLng MapCamera::positionFor(QPointF screenPoint) const {
    const QPointF half(size_.width() / 2.0, size_.height() / 2.0);
    return unproject(project(center_) + unrotated(screenPoint - half));
}

LatLngBounds MapCamera::visibleBounds() const {
    const double w = size_.width();
    const double h = size_.height();
    const std::array<QPointF, 4> corners{QPointF(0, 0), QPointF(w, 0), QPointF(w, h),
                                         QPointF(0, h)};
    // Starts from a real corner, so no default point can widen the box.
    LatLngBounds bounds(positionFor(corners[0]), positionFor(corners[0]));
    for (const QPointF& corner : corners) {
        bounds.extend(positionFor(corner));
    }
    return bounds;
}

double MapCamera::metersPerPixel(double latitude) const {
    const double circumference = 2.0 * std::numbers::pi * kEarthRadiusMeters;
    // Mercator stretches the ground by 1/cos(latitude): at zoom 0 a pixel covers about 156543 m on
    // the equator and half that at 60 degrees.
    return circumference * std::cos(radians(clampedLatitude(latitude))) / worldSize(zoom_);
}

MapCamera MapCamera::withPositionAt(LatLng position, QPointF screenPoint) const {
    const QPointF half(size_.width() / 2.0, size_.height() / 2.0);
    // screenPointFor() solved for the centre. In an unrotated 400 × 300 view, a position wanted at
    // (300, 150) puts the centre 100 world pixels to its left. Near the latitude limit the centre
    // is clamped, and the position then misses the point.
    const QPointF center = project(position) - unrotated(screenPoint - half);
    return withCenter(unproject(center));
}

bool MapCamera::isFinite(LatLng center, double zoom, double rotation) {
    return std::isfinite(center.latitude) && std::isfinite(center.longitude) && std::isfinite(zoom)
           && std::isfinite(rotation);
}

QDebug operator<<(QDebug debug, const MapCamera& camera) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "MapCamera(" << camera.center() << ", zoom " << camera.zoom()
                    << ", rotation " << camera.rotation() << ", " << camera.size() << ")";
    return debug;
}

}  // namespace tarnwell::mapview
