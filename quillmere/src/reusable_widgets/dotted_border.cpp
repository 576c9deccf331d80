/*
 * Strokes a dashed rounded rectangle and leaves the painter's state as it found it.
 */
#include "quillmere/src/reusable_widgets/dotted_border.h"

#include <QPainter>
#include <QPen>

namespace quillmere {

void DottedBorder::paint(QPainter& painter, const QRectF& rect) const {
    if (width <= 0) {
        return;
    }
    QPen pen(color, width);
    // Qt counts dash lengths in pen widths.
    pen.setDashPattern({dash / width, gap / width});
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A stroke straddles its path, so the path moves in by half the width: by 1 for a width of 2.
    const double inset = width / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

}  // namespace quillmere
