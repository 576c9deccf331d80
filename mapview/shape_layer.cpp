/*
 * Paints through the raster cache, which calls back into drawShapes when its image does not cover
 * the view, and invalidates it when shapes change.
 */
#include "mapview/shape_layer.h"

namespace tarnwell::mapview {

void ShapeLayer::paint(QPainter& painter, const MapCamera& camera) {
    raster_.paint(painter, camera,
                  [this](QPainter& onto, const MapCamera& grown, const QRectF& area) {
                      return drawShapes(onto, grown, area);
                  });
}

void ShapeLayer::shapesChanged() {
    raster_.invalidate();
    requestRepaint();
}

}  // namespace tarnwell::mapview
