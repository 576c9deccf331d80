#include "mapview/screen_projection.h"

#include <cmath>
#include <numbers>

namespace tarnwell::mapview {

ScreenProjection::ScreenProjection(const MapCamera& camera)
    : centre_(MapCamera::projectAtZoom(camera.center(), 0.0) / MapCamera::kTileSize),
      half_(camera.size().width() / 2.0, camera.size().height() / 2.0),
      worldSize_(MapCamera::worldSize(camera.zoom())),
      cos_(std::cos(camera.rotation() * std::numbers::pi / 180.0)),
      sin_(std::sin(camera.rotation() * std::numbers::pi / 180.0)),
      size_(camera.size()) {
}

bool ScreenProjection::normalise(LatLng position, QPointF& normalised) {
    if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude)) {
        return false;
    }
    normalised = MapCamera::projectAtZoom(position, 0.0) / MapCamera::kTileSize;
    return true;
}

QRectF ScreenProjection::visibleBox(double marginPixels) const {
    // The upright box around the turned view.
    const double halfWidth = size_.width() / 2.0 + marginPixels;
    const double halfHeight = size_.height() / 2.0 + marginPixels;
    const double c = std::abs(cos_);
    const double s = std::abs(sin_);
    const double reachX = (c * halfWidth + s * halfHeight) / worldSize_;
    const double reachY = (s * halfWidth + c * halfHeight) / worldSize_;
    return {centre_.x() - reachX, centre_.y() - reachY, 2.0 * reachX, 2.0 * reachY};
}

}  // namespace tarnwell::mapview
