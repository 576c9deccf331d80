#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "mapview/map_camera.h"
#include "mapview/vector_label.h"

namespace tarnwell::mapview {

// Places the labels and icons of vector tiles in screen space after the tiles are drawn: the
// labels of later style layers first, each kept upright whatever the map's rotation (labels
// along a line turned with the line but never upside down), and none over another already
// placed, so that the same label from two tiles or two layers shows once.
class LabelPlacer {
public:
    // The screen boxes of the labels drawn, for tests.
    static std::vector<QRectF> place(QPainter& painter, const MapCamera& camera,
                                     std::vector<const VectorLabel*> labels);
};

}  // namespace tarnwell::mapview
