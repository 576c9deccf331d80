#pragma once

#include <QColor>
#include <QImage>
#include <memory>

#include "mapview/map_camera.h"
#include "mapview/map_layer.h"
#include "mapview/marker_look.h"

namespace tarnwell::mapview::testing {

// A 400 × 300 view at zoom 14 over Wellington, turned 30° clockwise.
MapCamera turnedCamera(double rotation = 30.0);

// The layer painted once over white, antialiased, as the map view paints it.
QImage paintedOver(MapLayer& layer, const MapCamera& camera, QColor background = Qt::white);

// The position `dx`, `dy` logical pixels from the camera's centre on the screen.
LatLng positionAt(const MapCamera& camera, double dx, double dy);

// A painted look of two halves: `top` over `bottom`, filling its box.
std::shared_ptr<const MarkerLook> halvesLook(QColor top, QColor bottom);

// Whether two colours are within `tolerance` on each channel.
bool near(QColor a, QColor b, int tolerance = 40);

}  // namespace tarnwell::mapview::testing
