/*
 * Supplies small building blocks for overlay tests: a camera over a fixed place, a layer painted
 * into an image, positions by screen offset, a two-coloured marker and a tolerant colour
 * comparison.
 */
#include "support/overlay_fixtures.h"

#include <QPainter>
#include <cstdlib>

namespace tarnwell::mapview::testing {

MapCamera turnedCamera(double rotation) {
    return {{-41.2865, 174.7762}, 14.0, rotation, QSizeF(400, 300)};
}

QImage paintedOver(MapLayer& layer, const MapCamera& camera, QColor background) {
    // One image pixel per logical pixel, so screen points from the camera index the image
    // directly.
    QImage image(camera.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    layer.paint(painter, camera);
    return image;
}

LatLng positionAt(const MapCamera& camera, double dx, double dy) {
    return camera.positionFor(
        QPointF(camera.size().width() / 2.0 + dx, camera.size().height() / 2.0 + dy));
}

std::shared_ptr<const MarkerLook> halvesLook(QColor top, QColor bottom) {
    // The colours are captured by value because the look may call this after the function has
    // returned.
    return MarkerLook::painted([top, bottom](QPainter& painter, QSizeF box) {
        painter.fillRect(QRectF(0, 0, box.width(), box.height() / 2.0), top);
        painter.fillRect(QRectF(0, box.height() / 2.0, box.width(), box.height() / 2.0), bottom);
    });
}

// Alpha is not compared.
bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace tarnwell::mapview::testing
