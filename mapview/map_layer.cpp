/*
 * Default answers for layers that only paint: pixel ratio and pointer calls do nothing, and a
 * press is declined, which leaves it to others.
 */
#include "mapview/map_layer.h"

namespace tarnwell::mapview {

void MapLayer::devicePixelRatioChanged(qreal ratio) {
    Q_UNUSED(ratio);
}

bool MapLayer::pointerPressed(QPointF point, const MapCamera& camera) {
    Q_UNUSED(point);
    Q_UNUSED(camera);
    return false;
}

void MapLayer::pointerMoved(QPointF point, const MapCamera& camera) {
    Q_UNUSED(point);
    Q_UNUSED(camera);
}

void MapLayer::pointerReleased(QPointF point, const MapCamera& camera) {
    Q_UNUSED(point);
    Q_UNUSED(camera);
}

void MapLayer::pointerCancelled() {
}

}  // namespace tarnwell::mapview
