#pragma once

#include <vector>

#include "mapview/polyline.h"
#include "mapview/projected_path.h"
#include "mapview/shape_layer.h"
#include "mapview/stroke_painter.h"

namespace tarnwell::mapview {

// Polylines drawn in list order (later ones over earlier ones). A line whose box lies more than
// kCullingMarginPixels outside the view is skipped; the others are simplified to within
// kSimplificationTolerancePixels on screen. Positions that are not finite are skipped, and a line
// with fewer than two usable points draws nothing. It takes no input and reports no hits.
class PolylineLayer : public ShapeLayer {
    Q_OBJECT

public:
    static constexpr double kCullingMarginPixels = 10.0;
    static constexpr double kSimplificationTolerancePixels = 0.3;

    explicit PolylineLayer(std::vector<Polyline> polylines = {}, QObject* parent = nullptr);

    void setPolylines(std::vector<Polyline> polylines);
    const std::vector<Polyline>& polylines() const { return polylines_; }

protected:
    int drawShapes(QPainter& painter, const MapCamera& camera, const QRectF& area) override;

private:
    std::vector<Polyline> polylines_;
    std::vector<ProjectedPath> paths_;
    StrokePainter stroke_;
    std::vector<QPointF> screen_;
};

}  // namespace tarnwell::mapview
