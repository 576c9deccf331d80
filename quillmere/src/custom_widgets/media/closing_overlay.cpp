/*
 * Dims what lies beneath it and centres the ring again on each resize.
 */
#include "quillmere/src/custom_widgets/media/closing_overlay.h"

#include <QPainter>

#include "quillmere/src/reusable_widgets/progress_ring.h"

namespace quillmere {

ClosingOverlay::ClosingOverlay(QColor ring, QWidget* parent)
    : QWidget(parent), ring_(new ProgressRing(ring, this)) {
    setObjectName(QStringLiteral("closingOverlay"));
}

void ClosingOverlay::resizeEvent(QResizeEvent*) {
    const QSize side(ProgressRing::kSide, ProgressRing::kSide);
    ring_->setGeometry(
        QRect(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side));
}

void ClosingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Alpha 127 of 255 lets about half of the screen below show through; an opaque colour would
    // hide it.
    painter.fillRect(rect(), QColor(0, 0, 0, 127));
}

}  // namespace quillmere
