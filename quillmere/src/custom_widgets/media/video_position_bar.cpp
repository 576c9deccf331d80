/*
 * Draws a thin slider and turns left-button presses and drags into values between 0 and the
 * maximum. A press moves the bar at once, so even a plain click gives dragStarted, values and
 * dragEnded. setRange and setValue emit nothing, so a position fed in from outside does not come
 * back as a user's move.
 */
#include "quillmere/src/custom_widgets/media/video_position_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace quillmere {

VideoPositionBar::VideoPositionBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("videoPositionBar"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
}

std::optional<QRectF> VideoPositionBar::placeIn(QSizeF area, QSizeF picture) {
    if (picture.isEmpty() || area.isEmpty()) {
        return std::nullopt;
    }
    const double width = area.width();
    const double height = area.height();
    const double ratio = picture.width() / picture.height();
    // A 1920x1080 picture in an 800x600 area is shown 800x450, which puts the bar at top 495 over
    // the full width. A 1080x1920 one is 337.5 wide, so the bar is inset by 231.25 at top 570.
    const QSizeF shown =
        ratio > width / height ? QSizeF(width, width / ratio) : QSizeF(ratio * height, height);
    const double top = std::min(height - (height - shown.height()) / 2 - kHeight, height - kHeight);
    const double inset = (width - shown.width()) / 2;
    return QRectF(inset, top, width - 2 * inset, kHeight);
}

void VideoPositionBar::setRange(double maximum) {
    maximum_ = std::max(0.0, maximum);
    update();
}

void VideoPositionBar::setValue(double value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    update();
}

double VideoPositionBar::valueAt(double x) const {
    if (width() <= 0) {
        return 0;
    }
    // On a bar 200 wide with a maximum of 60, x = 50 gives 15, and a drag beyond the left edge
    // gives 0.
    return std::clamp(x / width(), 0.0, 1.0) * maximum_;
}

void VideoPositionBar::moveTo(double x) {
    const double value = valueAt(x);
    value_ = value;
    update();
    emit valueChanged(value);
}

void VideoPositionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    emit dragStarted();
    moveTo(event->position().x());
}

void VideoPositionBar::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        moveTo(event->position().x());
    }
}

void VideoPositionBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        return;
    }
    // The last value is sent while isDragging() is still true, before the end is told.
    moveTo(event->position().x());
    dragging_ = false;
    emit dragEnded();
}

void VideoPositionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRectF track(0, (height() - kTrackHeight) / 2, width(), kTrackHeight);
    painter.fillRect(track, kInactiveTrack);
    // setValue does not limit its value, so it is clamped here, and a maximum of 0 draws no played
    // part.
    const double played = maximum_ > 0 ? std::clamp(value_ / maximum_, 0.0, 1.0) : 0;
    painter.fillRect(QRectF(track.topLeft(), QSizeF(track.width() * played, track.height())),
                     kActiveTrack);
}

}  // namespace quillmere
