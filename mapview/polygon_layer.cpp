/*
 * Projects each polygon's rings into the unit square once, when the list is set; each drawing then
 * culls by box, simplifies, maps to the view and paints the fill before the border. Projected
 * rings and source polygons are matched by index, so the two lists must change together. The
 * buffer of screen points is shared by successive polygons.
 */
#include "mapview/polygon_layer.h"

#include "mapview/screen_projection.h"

namespace tarnwell::mapview {
namespace {

constexpr std::size_t kFewestRingPoints = 3;

}  // namespace

PolygonLayer::PolygonLayer(std::vector<Polygon> polygons, QObject* parent) : ShapeLayer(parent) {
    setPolygons(std::move(polygons));
}

void PolygonLayer::setPolygons(std::vector<Polygon> polygons) {
    polygons_ = std::move(polygons);
    projected_.clear();
    projected_.reserve(polygons_.size());
    for (const Polygon& polygon : polygons_) {
        Rings rings;
        ProjectedPath outer(polygon.outer);
        if (outer.size() >= kFewestRingPoints) {
            rings.bounds = outer.bounds();
            rings.rings.push_back(std::move(outer));
            for (const std::vector<LatLng>& hole : polygon.holes) {
                ProjectedPath ring(hole);
                if (ring.size() >= kFewestRingPoints) {
                    // A hole may lie outside its outer ring and is still painted, so the box has
                    // to take it in.
                    rings.bounds |= ring.bounds();
                    rings.rings.push_back(std::move(ring));
                }
            }
        }
        // Pushed even when the outer ring was unusable: the empty entry keeps projected_ in step
        // with polygons_, and drawShapes skips it.
        projected_.push_back(std::move(rings));
    }
    shapesChanged();
}

int PolygonLayer::drawShapes(QPainter& painter, const MapCamera& camera, const QRectF& area) {
    const ScreenProjection projection(camera);
    const QRectF visible = projection.boxUnder(area, kCullingMarginPixels);
    int drawn = 0;
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        const Rings& rings = projected_[i];
        // Half the border's width as a length in the unit square: 4 pixels at a world size of 1024
        // give 2/1024.
        const double reach = polygons_[i].borderStyle().fullWidth() / 2.0 / projection.worldSize();
        if (rings.rings.empty()
            || !ScreenProjection::meet(rings.bounds.adjusted(-reach, -reach, reach, reach),
                                       visible)) {
            continue;
        }
        paintPolygon(painter, rings, polygons_[i], projection, camera.zoom());
        ++drawn;
    }
    return drawn;
}

void PolygonLayer::paintPolygon(QPainter& painter, const Rings& rings, const Polygon& polygon,
                                const ScreenProjection& projection, double zoom) {
    // Only grows, so entries at the end may hold an earlier polygon's points; both loops stop at
    // this polygon's own ring count.
    if (screen_.size() < rings.rings.size()) {
        screen_.resize(rings.rings.size());
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (std::size_t r = 0; r < rings.rings.size(); ++r) {
        std::vector<QPointF>& screen = screen_[r];
        screen.clear();
        for (const QPointF& point :
             rings.rings[r].simplifiedFor(zoom, kSimplificationTolerancePixels)) {
            screen.push_back(projection.toScreen(point));
        }
        // Simplification can leave a ring with two points; it then encloses nothing and goes only
        // to the border stroke below.
        if (polygon.fill && polygon.fill->alpha() > 0 && screen.size() >= kFewestRingPoints) {
            path.addPolygon(QPolygonF(QList<QPointF>(screen.begin(), screen.end())));
            path.closeSubpath();
        }
    }
    if (!path.isEmpty()) {
        painter.fillPath(path, *polygon.fill);
    }
    const StrokeStyle border = polygon.borderStyle();
    for (std::size_t r = 0; r < rings.rings.size(); ++r) {
        stroke_.paint(painter, screen_[r], true, border);
    }
}

}  // namespace tarnwell::mapview
