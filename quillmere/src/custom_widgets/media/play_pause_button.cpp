/*
 * Draws its two marks as vector shapes on a 24-unit grid scaled to the button; it starts out
 * showing pause, and setPlaying repaints only on a real change.
 */
#include "quillmere/src/custom_widgets/media/play_pause_button.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

PlayPauseButton::PlayPauseButton(QColor colour, QWidget* parent)
    : TappableWidget(parent), colour_(colour.isValid() ? colour : QColor(Qt::black)) {
    setObjectName(QStringLiteral("playPauseButton"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
}

void PlayPauseButton::setPlaying(bool playing) {
    if (playing != playing_) {
        playing_ = playing;
        update();
    }
}

void PlayPauseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // 40 / 24.0 is about 1.67, so a bar 4 units wide covers about 6.7 pixels; an integer division
    // would give 1.
    const double unit = kSide / 24.0;
    painter.scale(unit, unit);
    if (playing_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawRoundedRect(QRectF(6, 5, 4, 14), 2, 2);
        painter.drawRoundedRect(QRectF(14, 5, 4, 14), 2, 2);
        return;
    }
    QPainterPath triangle;
    triangle.moveTo(8.5, 6);
    triangle.lineTo(18, 12);
    triangle.lineTo(8.5, 18);
    triangle.closeSubpath();
    // The outline rounds the corners and widens the triangle by 1.25 units, so its left edge lies
    // at 7.25 rather than 8.5.
    painter.setPen(QPen(colour_, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour_);
    painter.drawPath(triangle);
}

}  // namespace quillmere
