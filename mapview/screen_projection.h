#pragma once

#include <QPointF>
#include <QRectF>

#include "mapview/lat_lng.h"
#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// A camera's mapping from normalised Web-Mercator coordinates (the world as the unit square, as
// overlays keep their positions) to points of the view, worked out once per frame so that each
// point costs a few multiplications.
class ScreenProjection {
public:
    explicit ScreenProjection(const MapCamera& camera);

    // The position in the unit square; false when a coordinate is not a finite number.
    static bool normalise(LatLng position, QPointF& normalised);

    QPointF toScreen(QPointF normalised) const {
        const double x = (normalised.x() - centre_.x()) * worldSize_;
        const double y = (normalised.y() - centre_.y()) * worldSize_;
        return {x * cos_ - y * sin_ + half_.x(), x * sin_ + y * cos_ + half_.y()};
    }

    // The normalised box that holds the view grown by `marginPixels` on every side.
    QRectF visibleBox(double marginPixels) const;
    // The normalised box that holds an area of the view grown by `marginPixels`.
    QRectF boxUnder(const QRectF& area, double marginPixels) const;
    // Whether two boxes touch or overlap; unlike QRectF::intersects, a box of no height (a
    // level line) counts.
    static bool meet(const QRectF& a, const QRectF& b) {
        return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
               && b.top() <= a.bottom();
    }
    double worldSize() const { return worldSize_; }

private:
    QPointF centre_;
    QPointF half_;
    double worldSize_;
    double cos_;
    double sin_;
    QSizeF size_;

    QPointF toNormalised(QPointF screenPoint) const;
};

}  // namespace tarnwell::mapview
