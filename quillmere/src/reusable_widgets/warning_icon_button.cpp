/*
 * Draws a warning sign in one colour with QPainter paths, so a new colour needs only a repaint.
 * The button has a fixed size, and the icon is centred in it.
 */
#include "quillmere/src/reusable_widgets/warning_icon_button.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

WarningIconButton::WarningIconButton(QColor color, QWidget* parent)
    : QAbstractButton(parent), color_(color) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kButtonSize, kButtonSize);
    setAccessibleName(QStringLiteral("Expression evaluations"));
}

void WarningIconButton::setColor(QColor color) {
    if (color_ != color) {
        color_ = color;
        update();
    }
}

void WarningIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse()) {
        QColor halo = color_;
        // The halo is the icon's colour at 12% opacity, drawn first so that the sign lies over it.
        halo.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(rect());
    }
    // In the 40-pixel button the icon starts at (40 - 24) / 2 = 8, which puts the triangle's tip
    // at (20, 11).
    const QRectF icon((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0, kIconSize,
                      kIconSize);
    // The outlined sign of a 24-unit grid: a rounded triangle, a bar and a dot.
    QPainterPath triangle;
    triangle.moveTo(icon.left() + 12, icon.top() + 3);
    triangle.lineTo(icon.left() + 22.5, icon.top() + 21);
    triangle.lineTo(icon.left() + 1.5, icon.top() + 21);
    triangle.closeSubpath();
    QPen pen(color_, 2.0);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(triangle);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(icon.left() + 12, icon.top() + 9.5),
                     QPointF(icon.left() + 12, icon.top() + 14.5));
    // With the pen still set, its 2-pixel stroke would widen the dot beyond its radius of 1.2.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(QPointF(icon.left() + 12, icon.top() + 17.7), 1.2, 1.2);
}

}  // namespace quillmere
