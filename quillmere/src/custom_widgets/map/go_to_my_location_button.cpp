/*
 * Draws a round button entirely by hand in paintEvent(), from back to front: shadow, white disc,
 * then the location sign. The fixed side of 64 is what the pixel offsets are measured against.
 */
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"

#include <QPainter>

namespace quillmere {

GoToMyLocationButton::GoToMyLocationButton(QColor iconColor, QWidget* parent)
    : QAbstractButton(parent), iconColor_(iconColor) {
    setObjectName(QStringLiteral("goToMyLocationButton"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("My location"));
}

void GoToMyLocationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(rect());
    painter.setPen(Qt::NoPen);
    // A pressed button gets a darker shadow, which is its only pressed look.
    painter.setBrush(QColor(0, 0, 0, isDown() ? 60 : 36));
    // The shadow spans y 4 to 64 and the disc below y 2 to 60, so 4 pixels of shadow stay visible
    // under it.
    painter.drawEllipse(whole.adjusted(2, 4, -2, 0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(whole.adjusted(2, 2, -2, -4));
    // The disc's centre, (32, 31), not the widget's, so the sign sits in the middle of the white.
    const QPointF centre = whole.adjusted(2, 2, -2, -4).center();
    QPen pen(iconColor_, 2.5);
    // Flat caps end each tick exactly at its points, from 8.5 to 13 out from the centre.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double ring = 8.5;
    painter.drawEllipse(centre, ring, ring);
    const double reach = 13.0;
    painter.drawLine(QPointF(centre.x(), centre.y() - reach),
                     QPointF(centre.x(), centre.y() - ring));
    painter.drawLine(QPointF(centre.x(), centre.y() + ring),
                     QPointF(centre.x(), centre.y() + reach));
    painter.drawLine(QPointF(centre.x() - reach, centre.y()),
                     QPointF(centre.x() - ring, centre.y()));
    painter.drawLine(QPointF(centre.x() + ring, centre.y()),
                     QPointF(centre.x() + reach, centre.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColor_);
    painter.drawEllipse(centre, 4.0, 4.0);
}

}  // namespace quillmere
