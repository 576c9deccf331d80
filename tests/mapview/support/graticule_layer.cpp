/*
 * Draws a grid of meridians and parallels with degree labels, and a cross at the centre, straight
 * from the camera. One spacing, chosen from the visible width in degrees of longitude, serves both
 * directions. Each grid line runs between two projected points on opposite edges of the visible
 * bounds, so it follows the camera's turn and zoom.
 */
#include "support/graticule_layer.h"

#include <cmath>

namespace tarnwell::mapview::testing {
namespace {

// About five lines across the view.
double spacingFor(const MapCamera& camera) {
    const LatLngBounds bounds = camera.visibleBounds();
    // The floor keeps the logarithm below defined when the bounds have no width.
    const double span = std::max(bounds.east() - bounds.west(), 1e-9);
    const double raw = span / 5.0;
    // The spacing is rounded up to 1, 2, 5 or 10 times a power of ten: a span of 1.5 gives raw 0.3
    // and step 0.1, so 0.5 is taken, about three gaps.
    const double step = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (step * factor >= raw) {
            return step * factor;
        }
    }
    return step * 10.0;
}

QString degrees(double value) {
    return QString::number(value, 'g', 8) + QChar(0x00B0);
}

}  // namespace

void GraticuleLayer::paint(QPainter& painter, const MapCamera& camera) {
    ++paints;
    const LatLngBounds bounds = camera.visibleBounds();
    const double spacing = spacingFor(camera);
    painter.setPen(QPen(QColor(0x3A, 0x6E, 0xA5), 1.5));
    painter.setFont(QFont(painter.font().family(), 9));
    // Begins at or just before the west edge on a multiple of the spacing, so lines keep their
    // places as the map moves.
    for (double lng = std::floor(bounds.west() / spacing) * spacing; lng <= bounds.east();
         lng += spacing) {
        const QPointF south = camera.screenPointFor({bounds.south(), lng});
        const QPointF north = camera.screenPointFor({bounds.north(), lng});
        painter.drawLine(south, north);
        painter.drawText(camera.screenPointFor({bounds.center().latitude, lng}) + QPointF(4, -4),
                         degrees(lng));
    }
    for (double lat = std::floor(bounds.south() / spacing) * spacing; lat <= bounds.north();
         lat += spacing) {
        const QPointF west = camera.screenPointFor({lat, bounds.west()});
        const QPointF east = camera.screenPointFor({lat, bounds.east()});
        painter.drawLine(west, east);
        painter.drawText(camera.screenPointFor({lat, bounds.center().longitude}) + QPointF(4, -4),
                         degrees(lat));
    }
    // The centre, so a screenshot shows where the camera looks.
    const QPointF middle(camera.size().width() / 2.0, camera.size().height() / 2.0);
    painter.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 2));
    painter.drawLine(middle - QPointF(8, 0), middle + QPointF(8, 0));
    painter.drawLine(middle - QPointF(0, 8), middle + QPointF(0, 8));
}

}  // namespace tarnwell::mapview::testing
