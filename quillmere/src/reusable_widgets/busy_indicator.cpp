/*
 * Paints an arc that a timer turns: each tick advances the angle and asks for a repaint, and the
 * timer runs only between show and hide.
 */
#include "quillmere/src/reusable_widgets/busy_indicator.h"

#include <QPainter>

namespace quillmere {

namespace {

// 30 ticks of 33 ms make a full turn, in about a second.
constexpr int kBusyTurnStep = 12;
constexpr int kBusyTickMs = 33;
constexpr int kBusyArcDegrees = 270;

}  // namespace

BusyIndicator::BusyIndicator(QColor color, QWidget* parent)
    : QWidget(parent), color_(std::move(color)) {
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(kSide, kSide);
    ticks_.setInterval(kBusyTickMs);
    connect(&ticks_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kBusyTurnStep) % 360;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, 4, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // The 4-pixel pen reaches 2 pixels beyond the line, so the inset of 3 keeps it inside.
    const QRectF arc = QRectF(rect()).adjusted(3, 3, -3, -3);
    // Angles are in sixteenths of a degree, counted anticlockwise; the minus turns the arc
    // clockwise.
    painter.drawArc(arc, -angle_ * 16, kBusyArcDegrees * 16);
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ticks_.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    ticks_.stop();
}

}  // namespace quillmere
