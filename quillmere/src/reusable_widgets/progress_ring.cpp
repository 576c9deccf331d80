/*
 * Paints a three-quarter arc whose start angle a timer advances; the timer runs only between show
 * and hide, so a hidden ring costs no repaints.
 */
#include "quillmere/src/reusable_widgets/progress_ring.h"

#include <QPainter>

namespace quillmere {

namespace {

constexpr int kProgressRingStepMs = 16;
constexpr int kProgressRingStepDegrees = 6;

}  // namespace

ProgressRing::ProgressRing(QColor color, QWidget* parent) : QWidget(parent), color_(color) {
    setFixedSize(kSide, kSide);
    timer_.setInterval(kProgressRingStepMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Sixty steps of 6 degrees make a turn, about 960 ms; the angle stays within 0 to 354.
        angle_ = (angle_ + kProgressRingStepDegrees) % 360;
        update();
    });
}

void ProgressRing::showEvent(QShowEvent*) {
    timer_.start();
}

void ProgressRing::hideEvent(QHideEvent*) {
    timer_.stop();
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, 4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // The pen reaches 2 to each side of its line, so an inset of 4 keeps the stroke inside the
    // widget.
    const QRectF ring = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Qt counts arcs in sixteenths of a degree, anticlockwise.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

}  // namespace quillmere
