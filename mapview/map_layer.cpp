#include "mapview/map_layer.h"

namespace tarnwell::mapview {

void MapLayer::devicePixelRatioChanged(qreal ratio) {
    Q_UNUSED(ratio);
}

}  // namespace tarnwell::mapview
