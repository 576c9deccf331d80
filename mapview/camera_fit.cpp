/*
 * Finds the zoom and centre that frame a box in a view. The numbers are checked first; then the
 * turned box, measured at zoom 0, is compared with the unpadded room to get a zoom, which is
 * clamped. The corners are projected again at that final zoom to place the box.
 */
#include "mapview/camera_fit.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarnwell::mapview {
namespace {

bool paddingIsFinite(const QMarginsF& padding) {
    return std::isfinite(padding.left()) && std::isfinite(padding.top())
           && std::isfinite(padding.right()) && std::isfinite(padding.bottom());
}

// Width and height, at zoom 0, of the box turned by the rotation.
QSizeF rotatedBoxSizeAtZoomZero(const LatLngBounds& bounds, double rotation) {
    const QPointF northWest = MapCamera::projectAtZoom({bounds.north(), bounds.west()}, 0.0);
    const QPointF southEast = MapCamera::projectAtZoom({bounds.south(), bounds.east()}, 0.0);
    const double width = southEast.x() - northWest.x();
    const double height = southEast.y() - northWest.y();
    const double angle = rotation * std::numbers::pi / 180.0;
    // Absolute values let both sides add up in every quadrant: a 4 by 2 box turned 90° has c = 0
    // and s = 1, giving 2 by 4.
    const double c = std::abs(std::cos(angle));
    const double s = std::abs(std::sin(angle));
    return {width * c + height * s, width * s + height * c};
}

// The tighter axis decides: a room 4 times the box gives log2(4) = 2. A side of zero sets no
// limit.
double fittingZoom(const QSizeF& box, const QSizeF& room) {
    const double scaleX =
        box.width() > 0.0 ? room.width() / box.width() : std::numeric_limits<double>::infinity();
    const double scaleY =
        box.height() > 0.0 ? room.height() / box.height() : std::numeric_limits<double>::infinity();
    return std::log2(std::min(scaleX, scaleY));
}

}  // namespace

std::optional<MapCamera> CameraFit::fit(const MapCamera& camera) const {
    if (!bounds.isFinite() || !paddingIsFinite(padding) || !std::isfinite(minZoom)
        || std::isnan(maxZoom)
        || !MapCamera::isFinite(camera.center(), camera.zoom(), camera.rotation())) {
        qWarning() << "Camera fit refused: a number of the fit is not finite";
        return std::nullopt;
    }
    if (!camera.hasSize()) {
        return camera;
    }
    const QSizeF room(camera.size().width() - padding.left() - padding.right(),
                      camera.size().height() - padding.top() - padding.bottom());
    double zoom = minZoom;
    if (room.width() > 0.0 && room.height() > 0.0) {
        zoom = fittingZoom(rotatedBoxSizeAtZoomZero(bounds, camera.rotation()), room);
        // std::clamp needs ordered limits, so minZoom wins when they cross: 5 and 3 give 5.
        zoom = std::clamp(zoom, minZoom, std::max(minZoom, maxZoom));
    }
    // The box's middle goes to the middle of the padded area, which lies off the view's centre.
    const QPointF northWest = MapCamera::projectAtZoom({bounds.north(), bounds.west()}, zoom);
    const QPointF southEast = MapCamera::projectAtZoom({bounds.south(), bounds.east()}, zoom);
    const LatLng boxCenter = MapCamera::unprojectAtZoom((northWest + southEast) / 2.0, zoom);
    // With a 400 wide view and 100 of left padding this is x = 100 + 300 / 2 = 250, not 200.
    const QPointF roomCenter(
        padding.left() + (camera.size().width() - padding.left() - padding.right()) / 2.0,
        padding.top() + (camera.size().height() - padding.top() - padding.bottom()) / 2.0);
    return camera.withZoom(zoom).withPositionAt(boxCenter, roomCenter);
}

}  // namespace tarnwell::mapview
