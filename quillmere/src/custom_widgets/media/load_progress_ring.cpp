/*
 * Paints a faint full circle with a solid arc over it, whose length follows the clamped progress.
 */
#include "quillmere/src/custom_widgets/media/load_progress_ring.h"

#include <QPainter>
#include <algorithm>

namespace quillmere {

LoadProgressRing::LoadProgressRing(QColor color, QWidget* parent)
    : QWidget(parent), color_(std::move(color)) {
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LoadProgressRing::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    update();
}

void LoadProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2 pixel inset leaves room for half of the 3 pixel pen.
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    QColor track = color_;
    track.setAlphaF(0.2);
    painter.setPen(QPen(track, 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color_, 3, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: the arc starts at twelve o'clock and a negative span
    // runs clockwise, so 0.25 gives -1440.
    painter.drawArc(ring, 90 * 16, -qRound(progress_ * 360 * 16));
}

}  // namespace quillmere
