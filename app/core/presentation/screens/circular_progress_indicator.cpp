/*
 * Draws a three-quarter ring and turns it with a timer that runs only between the show and hide
 * events.
 */
#include "circular_progress_indicator.h"

#include <QPainter>

namespace tarnwell {

CircularProgressIndicator::CircularProgressIndicator(double strokeWidth, QWidget* parent)
    : QWidget(parent), strokeWidth_(strokeWidth) {
    setFixedSize(sizeHint());
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A turn takes 45 steps of 8 degrees, about 0.72 seconds at 16 ms each. The remainder
        // keeps the angle between 0 and 352.
        angle_ = (angle_ + 8) % 360;
        update();
    });
}

void CircularProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Highlight), strokeWidth_);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // Qt centres a stroke on its path, so half its width must stay free on each side: with a width
    // of 4, the 36 pixel widget gets a ring 32 across.
    const double inset = strokeWidth_ / 2;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // Qt counts angles in sixteenths of a degree.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

void CircularProgressIndicator::showEvent(QShowEvent* event) {
    timer_.start();
    QWidget::showEvent(event);
}

void CircularProgressIndicator::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace tarnwell
