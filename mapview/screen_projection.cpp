/*
 * Captures a camera as centre, scale and rotation about the view's middle, so that points can go
 * between the unit square and the view without asking the camera again. Areas of the view are
 * taken back to the unit square, where whole shapes can be culled by their boxes.
 */
#include "mapview/screen_projection.h"

#include <algorithm>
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
    return boxUnder(QRectF(QPointF(0, 0), size_), marginPixels);
}

QRectF ScreenProjection::boxUnder(const QRectF& area, double marginPixels) const {
    const QRectF grown = area.adjusted(-marginPixels, -marginPixels, marginPixels, marginPixels);
    // Under rotation the area lies tilted in the unit square, so the box is taken round all four
    // corners; it may hold more than the area, but not less.
    const QPointF corners[] = {toNormalised(grown.topLeft()), toNormalised(grown.topRight()),
                               toNormalised(grown.bottomRight()), toNormalised(grown.bottomLeft())};
    double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
    for (const QPointF& corner : corners) {
        left = std::min(left, corner.x());
        right = std::max(right, corner.x());
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The inverse of toScreen: turned back by the same angle, then scaled down. At 90 degrees and a
// world size of 1000, 50 pixels below the middle is 0.05 along x.
QPointF ScreenProjection::toNormalised(QPointF screenPoint) const {
    const double x = screenPoint.x() - half_.x();
    const double y = screenPoint.y() - half_.y();
    return {centre_.x() + (x * cos_ + y * sin_) / worldSize_,
            centre_.y() + (-x * sin_ + y * cos_) / worldSize_};
}

}  // namespace tarnwell::mapview
