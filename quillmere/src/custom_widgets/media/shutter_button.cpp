#include "quillmere/src/custom_widgets/media/shutter_button.h"

#include <QPainter>

namespace quillmere {

namespace {

constexpr double kShutterRingWidth = 5;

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
    const double inset = kShutterRingWidth / 2;
    painter.setPen(QPen(look_.ring, kShutterRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(inset, inset, kRingSide - 2 * inset, kRingSide - 2 * inset));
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
