/*
 * Paints a small cross in the middle of a larger fixed square, so the area that takes clicks is
 * wider than the mark.
 */
#include "alert_close_cross.h"

#include <QPainter>

namespace tarnwell {

AlertCloseCross::AlertCloseCross(QColor color, QWidget* parent)
    : QAbstractButton(parent), color_(std::move(color)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Close"));
    setFixedSize(kSize, kSize);
}

void AlertCloseCross::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF cross(QPointF(0, 0), QSizeF(kCrossSize, kCrossSize));
    // In the 48-pixel square, rect().center() is (23, 23) and the cross's own centre (7, 7), so it
    // moves by 16.
    const QRectF centred = cross.translated(rect().center() - cross.center());
    painter.drawLine(centred.topLeft(), centred.bottomRight());
    painter.drawLine(centred.topRight(), centred.bottomLeft());
}

}  // namespace tarnwell
