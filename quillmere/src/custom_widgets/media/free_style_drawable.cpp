#include "quillmere/src/custom_widgets/media/free_style_drawable.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

void FreeStyleDrawable::paint(QPainter& painter) const {
    if (path.empty()) {
        return;
    }
    QPen pen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (path.size() == 1) {
        painter.drawPoint(path.front());
        return;
    }
    QPainterPath line(path.front());
    for (std::size_t index = 1; index < path.size(); ++index) {
        line.lineTo(path[index]);
    }
    painter.drawPath(line);
}

}  // namespace quillmere
