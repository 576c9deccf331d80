#pragma once

#include <QPointF>
#include <QSizeF>

#include "mapview/lat_lng.h"
#include "mapview/lat_lng_bounds.h"

namespace tarnwell::mapview {

// Where a map looks: a centre, a fractional zoom, a rotation in degrees (positive turns the map
// clockwise) and the size of the view in logical pixels. Spherical Web Mercator (EPSG:3857)
// with a world of 256 × 2^zoom pixels; latitudes are held within ±kMaxLatitude. A plain value:
// it projects without a widget.
class MapCamera {
public:
    static constexpr double kMaxLatitude = 85.0511287798;
    static constexpr double kTileSize = 256.0;

    MapCamera() = default;
    MapCamera(LatLng center, double zoom, double rotation, QSizeF size);

    LatLng center() const { return center_; }
    double zoom() const { return zoom_; }
    double rotation() const { return rotation_; }
    QSizeF size() const { return size_; }
    bool hasSize() const { return size_.width() > 0.0 && size_.height() > 0.0; }

    MapCamera withCenter(LatLng center) const;
    MapCamera withZoom(double zoom) const;
    MapCamera withRotation(double rotation) const;
    MapCamera withSize(QSizeF size) const;

    // Position and world pixel at this camera's zoom, and back.
    QPointF project(LatLng position) const { return projectAtZoom(position, zoom_); }
    LatLng unproject(QPointF worldPixel) const { return unprojectAtZoom(worldPixel, zoom_); }
    static QPointF projectAtZoom(LatLng position, double zoom);
    static LatLng unprojectAtZoom(QPointF worldPixel, double zoom);
    static double worldSize(double zoom);

    // Position and point of the view (origin at its top-left corner), rotation included.
    QPointF screenPointFor(LatLng position) const;
    LatLng positionFor(QPointF screenPoint) const;

    // The box of the positions under the view's four corners.
    LatLngBounds visibleBounds() const;
    double metersPerPixel(double latitude) const;

    // The same camera with the point of the view at `screenPoint` kept on `position`.
    MapCamera withPositionAt(LatLng position, QPointF screenPoint) const;
    // The camera at another zoom with the position under `screenPoint` kept there.
    MapCamera zoomedAbout(double zoom, QPointF screenPoint) const {
        return withZoom(zoom).withPositionAt(positionFor(screenPoint), screenPoint);
    }

    // Whether centre, zoom and rotation are all finite numbers.
    static bool isFinite(LatLng center, double zoom, double rotation);

    friend bool operator==(const MapCamera&, const MapCamera&) = default;

private:
    // A vector of the view turned into the unrotated world, and back.
    QPointF unrotated(QPointF screenOffset) const;
    QPointF rotated(QPointF worldOffset) const;

    LatLng center_;
    double zoom_ = 0.0;
    double rotation_ = 0.0;
    QSizeF size_;
};

QDebug operator<<(QDebug debug, const MapCamera& camera);

}  // namespace tarnwell::mapview
