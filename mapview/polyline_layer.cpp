/*
 * Projects each line once when the list is set; each drawing then culls by box, simplifies for the
 * zoom, maps to the view and strokes the result as an open line. Paths and lines are matched by
 * index.
 */
#include "mapview/polyline_layer.h"

#include "mapview/screen_projection.h"

namespace tarnwell::mapview {

PolylineLayer::PolylineLayer(std::vector<Polyline> polylines, QObject* parent)
    : ShapeLayer(parent) {
    setPolylines(std::move(polylines));
}

void PolylineLayer::setPolylines(std::vector<Polyline> polylines) {
    polylines_ = std::move(polylines);
    paths_.clear();
    paths_.reserve(polylines_.size());
    for (const Polyline& line : polylines_) {
        paths_.emplace_back(line.points);
    }
    shapesChanged();
}

int PolylineLayer::drawShapes(QPainter& painter, const MapCamera& camera, const QRectF& area) {
    const ScreenProjection projection(camera);
    // The widest line's reach beyond its points counts towards the margin.
    const QRectF visible = projection.boxUnder(area, kCullingMarginPixels);
    int drawn = 0;
    for (std::size_t i = 0; i < polylines_.size(); ++i) {
        const ProjectedPath& path = paths_[i];
        // Pixels become unit-square lengths: a full width of 6 at a world size of 600 reaches
        // 3/600 = 0.005 past the points.
        const double reach = polylines_[i].style.fullWidth() / 2.0 / projection.worldSize();
        const QRectF box = path.bounds().adjusted(-reach, -reach, reach, reach);
        // Without the size test, a path with no usable point would be judged by its null box at
        // the origin.
        if (path.size() < 2 || !ScreenProjection::meet(box, visible)) {
            continue;
        }
        const std::vector<QPointF>& points =
            path.simplifiedFor(camera.zoom(), kSimplificationTolerancePixels);
        screen_.clear();
        for (const QPointF& point : points) {
            screen_.push_back(projection.toScreen(point));
        }
        stroke_.paint(painter, screen_, false, polylines_[i].style);
        ++drawn;
    }
    return drawn;
}

}  // namespace tarnwell::mapview
