#pragma once

#include <QPainterPath>
#include <vector>

#include "mapview/polygon.h"
#include "mapview/projected_path.h"
#include "mapview/screen_projection.h"
#include "mapview/shape_layer.h"
#include "mapview/stroke_painter.h"

namespace tarnwell::mapview {

// Polygons drawn in list order (later ones over earlier ones): fill first, then the border of
// each ring, round joins, simplified to within kSimplificationTolerancePixels on screen. A
// polygon whose box lies outside the view (with kCullingMarginPixels) is skipped. Positions that
// are not finite are skipped; an outer ring of fewer than three usable points draws nothing, and
// a hole of fewer is left out. No labels, no input, no hits.
class PolygonLayer : public ShapeLayer {
    Q_OBJECT

public:
    static constexpr double kCullingMarginPixels = 10.0;
    static constexpr double kSimplificationTolerancePixels = 0.3;

    explicit PolygonLayer(std::vector<Polygon> polygons = {}, QObject* parent = nullptr);

    void setPolygons(std::vector<Polygon> polygons);
    const std::vector<Polygon>& polygons() const { return polygons_; }

protected:
    int drawShapes(QPainter& painter, const MapCamera& camera, const QRectF& area) override;

private:
    struct Rings {
        std::vector<ProjectedPath> rings;  // the outer ring first, then the usable holes
        QRectF bounds;
    };

    void paintPolygon(QPainter& painter, const Rings& rings, const Polygon& polygon,
                      const ScreenProjection& projection, double zoom);

    std::vector<Polygon> polygons_;
    std::vector<Rings> projected_;
    StrokePainter stroke_;
    std::vector<std::vector<QPointF>> screen_;  // per ring, reused
};

}  // namespace tarnwell::mapview
