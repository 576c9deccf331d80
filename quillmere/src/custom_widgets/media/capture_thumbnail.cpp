/*
 * Paints a picture as a rounded, framed square. Setting an image stores it and schedules a
 * repaint, which lays frame, background and picture over each other in that order. With a null
 * image nothing is painted.
 */
#include "quillmere/src/custom_widgets/media/capture_thumbnail.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

constexpr double kThumbnailFrameWidth = 4;
constexpr double kThumbnailFrameRadius = 8;
constexpr double kThumbnailImageRadius = 4;

}  // namespace

CaptureThumbnail::CaptureThumbnail(QColor frame, QColor background, QWidget* parent)
    : QWidget(parent), frame_(frame), background_(background) {
    setObjectName(QStringLiteral("captureThumbnail"));
    setFixedSize(kSide, kSide);
}

void CaptureThumbnail::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void CaptureThumbnail::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame_);
    painter.drawRoundedRect(box, kThumbnailFrameRadius, kThumbnailFrameRadius);
    // The frame is what the inner square leaves visible: 52 less 4 on each side gives 44.
    const QRectF inner = box.adjusted(kThumbnailFrameWidth, kThumbnailFrameWidth,
                                      -kThumbnailFrameWidth, -kThumbnailFrameWidth);
    painter.setBrush(background_);
    painter.drawRoundedRect(inner, kThumbnailImageRadius, kThumbnailImageRadius);
    QPainterPath clip;
    clip.addRoundedRect(inner, kThumbnailImageRadius, kThumbnailImageRadius);
    // Without the clip the picture would cover the rounded corners and spill over the frame.
    painter.setClipPath(clip);
    // Covers the square, cut from the middle.
    const QSizeF scaled =
        QSizeF(image_.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
    // A 400 by 300 picture scales to about 58.7 by 44, so some 7.3 hang over at left and right and
    // are clipped.
    const QRectF target(inner.center() - QPointF(scaled.width(), scaled.height()) / 2.0, scaled);
    painter.drawImage(target, image_);
}

}  // namespace quillmere
