#include "quillmere/src/custom_widgets/media/closing_overlay.h"

#include <QPainter>

namespace quillmere {

namespace {

constexpr int kOverlayTurnMs = 16;
constexpr int kOverlayTurnStep = 6;

}  // namespace

ClosingOverlay::ClosingOverlay(QColor ring, QWidget* parent) : QWidget(parent), ring_(ring) {
    setObjectName(QStringLiteral("closingOverlay"));
    turn_.setInterval(kOverlayTurnMs);
    connect(&turn_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kOverlayTurnStep) % 360;
        update();
    });
}

void ClosingOverlay::showEvent(QShowEvent*) {
    turn_.start();
}

void ClosingOverlay::hideEvent(QHideEvent*) {
    turn_.stop();
}

void ClosingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 127));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(QPointF(width() - kRingSide, height() - kRingSide) / 2.0,
                      QSizeF(kRingSide, kRingSide));
    painter.setPen(QPen(ring_, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring.adjusted(2, 2, -2, -2), -angle_ * 16, 270 * 16);
}

}  // namespace quillmere
