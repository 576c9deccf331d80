#pragma once

#include <QPointF>
#include <QRectF>
#include <map>
#include <vector>

#include "mapview/lat_lng.h"

namespace tarnwell::mapview {

// One line or ring of a shape in normalised Web-Mercator coordinates (see ScreenProjection):
// its usable positions (a position with a coordinate that is not finite is skipped), their box,
// and the points simplified for each integer zoom, worked out the first time that zoom is drawn.
class ProjectedPath {
public:
    explicit ProjectedPath(const std::vector<LatLng>& positions);

    std::size_t size() const { return points_.size(); }
    const std::vector<QPointF>& points() const { return points_; }
    const QRectF& bounds() const { return bounds_; }

    // The points within `tolerancePixels` of the line at the next integer zoom up from `zoom`,
    // so that the error at `zoom` itself stays within the tolerance. The ends are kept.
    const std::vector<QPointF>& simplifiedFor(double zoom, double tolerancePixels) const;

private:
    std::vector<QPointF> points_;
    QRectF bounds_;
    mutable std::map<int, std::vector<QPointF>> simplified_;
};

// Douglas-Peucker simplification within `tolerance`, after dropping points nearer than the
// tolerance to the last one kept. The first and last points are always kept.
std::vector<QPointF> simplifiedLine(const std::vector<QPointF>& points, double tolerance);

}  // namespace tarnwell::mapview
