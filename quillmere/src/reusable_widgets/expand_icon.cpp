/*
 * Paints a chevron as a filled path, scaled to the widget and turned about its centre. The setters
 * ask for a repaint only when the value really changes.
 */
#include "quillmere/src/reusable_widgets/expand_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

ExpandIcon::ExpandIcon(int side, QWidget* parent) : QWidget(parent), side_(side) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Taps on the icon reach the widget it lies on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ExpandIcon::setTurns(double turns) {
    if (turns != turns_) {
        turns_ = turns;
        update();
    }
}

void ExpandIcon::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        update();
    }
}

QSize ExpandIcon::sizeHint() const {
    return {side_, side_};
}

void ExpandIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(width(), height());
    // These steps act on the path from the last to the first: the grid's centre (12, 12) moves to
    // the origin, is scaled and turned there, then lands at the widget's centre. A side of 36
    // gives a scale of 1.5.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(turns_ * 360.0);
    painter.scale(side / 24.0, side / 24.0);
    painter.translate(-12, -12);
    // The chevron of the expand-more glyph, on its 24 by 24 grid.
    QPainterPath chevron;
    chevron.moveTo(16.59, 8.59);
    chevron.lineTo(12, 13.17);
    chevron.lineTo(7.41, 8.59);
    chevron.lineTo(6, 10);
    chevron.lineTo(12, 16);
    chevron.lineTo(18, 10);
    chevron.closeSubpath();
    painter.fillPath(chevron, color_);
}

}  // namespace quillmere
