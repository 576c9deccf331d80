#include "quillmere/src/custom_widgets/media/free_style_drawable.h"

#include <QPainter>

namespace quillmere {

void FreeStyleDrawable::paint(QPainter& painter, double scaleX, double scaleY) const {
    if (path.empty()) {
        return;
    }
    const auto scaled = [scaleX, scaleY](const QPointF& point) {
        return QPointF(point.x() * scaleX, point.y() * scaleY);
    };
    const double width = strokeWidth * (scaleX + scaleY) / 2;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (path.size() == 1) {
        painter.drawPoint(scaled(path.front()));
        return;
    }
    if (color.alpha() == 255) {
        // Round caps cover the round joins, so an opaque stroke is the same shape drawn line by
        // line; one line is filled far faster than the self-overlapping outline of the whole
        // polyline.
        for (std::size_t point = 1; point < path.size(); ++point) {
            painter.drawLine(scaled(path[point - 1]), scaled(path[point]));
        }
        return;
    }
    // A translucent stroke would be blended twice where its lines overlap.
    std::vector<QPointF> points;
    points.reserve(path.size());
    for (const QPointF& point : path) {
        points.push_back(scaled(point));
    }
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

}  // namespace quillmere
