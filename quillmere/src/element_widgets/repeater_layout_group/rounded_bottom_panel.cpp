/*
 * Paints a filled box with a square top and rounded bottom corners, asking for a repaint only when
 * the colour changes.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/rounded_bottom_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

RoundedBottomPanel::RoundedBottomPanel(QWidget* parent) : QWidget(parent) {
}

void RoundedBottomPanel::setFill(const QColor& color) {
    if (fill_ != color) {
        fill_ = color;
        update();
    }
}

void RoundedBottomPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath shape;
    shape.moveTo(area.topLeft());
    shape.lineTo(area.topRight());
    shape.lineTo(area.right(), area.bottom() - kRadius);
    // The corner itself is the control point of the curve. On a panel of 100 by 50 it runs from
    // (100, 42) to (92, 50).
    shape.quadTo(area.bottomRight(), QPointF(area.right() - kRadius, area.bottom()));
    shape.lineTo(area.left() + kRadius, area.bottom());
    shape.quadTo(area.bottomLeft(), QPointF(area.left(), area.bottom() - kRadius));
    shape.closeSubpath();
    painter.fillPath(shape, fill_);
}

}  // namespace quillmere
