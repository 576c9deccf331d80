#pragma once

#include "mapview/map_layer.h"

namespace tarnwell::mapview::testing {

// Lines of latitude and longitude with their labels, at a spacing that suits the zoom: a map to
// look at without tiles.
class GraticuleLayer : public MapLayer {
public:
    void paint(QPainter& painter, const MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override { ratio_ = ratio; }

    int paints = 0;
    qreal ratio_ = 0.0;
};

}  // namespace tarnwell::mapview::testing
