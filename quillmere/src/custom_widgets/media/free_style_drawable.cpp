#include "quillmere/src/custom_widgets/media/free_style_drawable.h"

#include <QPainter>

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
    painter.drawPolyline(path.data(), static_cast<int>(path.size()));
}

}  // namespace quillmere
