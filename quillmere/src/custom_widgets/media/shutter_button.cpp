/*
 * Paints a fixed-size shutter button in layers: a contrasting edge, the ring over it, then either
 * the disc or the stop square. The setters store the new state and schedule a repaint, and
 * paintEvent reads nothing else.
 */
#include "quillmere/src/custom_widgets/media/shutter_button.h"

#include <QPainter>

namespace quillmere {

namespace {

constexpr double kShutterRingWidth = 5;
// The line along both edges of the ring, so that a ring of the scene's colour stays in sight.
constexpr double kShutterEdgeWidth = 1.5;

QColor edgeFor(const QColor& ring) {
    // A white ring gets a black edge and a black ring a white one, both at 60 percent opacity.
    return ring.lightnessF() > 0.5 ? QColor(0, 0, 0, 0x99) : QColor(255, 255, 255, 0x99);
}

}  // namespace

ShutterButton::ShutterButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(look) {
    setObjectName(QStringLiteral("shutterButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kRingSide, kRingSide);
}

void ShutterButton::setLook(Look look) {
    look_ = look;
    update();
}

void ShutterButton::setShowsStop(bool showsStop) {
    showsStop_ = showsStop;
    update();
}

void ShutterButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is 1.5 + 2.5 = 4, so the 8 wide edge pen reaches exactly to the widget's border
    // and is not cut off.
    const double inset = kShutterEdgeWidth + kShutterRingWidth / 2;
    const QRectF ring(inset, inset, kRingSide - 2 * inset, kRingSide - 2 * inset);
    painter.setBrush(Qt::NoBrush);
    // A fully clear ring gets no edge, which would otherwise show as a solid band.
    if (look_.ring.alpha() > 0) {
        painter.setPen(QPen(edgeFor(look_.ring), kShutterRingWidth + 2 * kShutterEdgeWidth));
        painter.drawEllipse(ring);
    }
    painter.setPen(QPen(look_.ring, kShutterRingWidth));
    painter.drawEllipse(ring);
    const double discInset = (kRingSide - kDiscSide) / 2.0;
    const QRectF disc(discInset, discInset, kDiscSide, kDiscSide);
    painter.setPen(Qt::NoPen);
    if (!showsStop_) {
        painter.setBrush(look_.disc);
        painter.drawEllipse(disc);
        return;
    }
    // The stop icon: a square with rounded corners within the icon's box.
    const double square = kStopSide * 0.6;
    painter.setBrush(look_.stop);
    painter.drawRoundedRect(
        QRectF(disc.center() - QPointF(square, square) / 2.0, QSizeF(square, square)), 4, 4);
}

}  // namespace quillmere
