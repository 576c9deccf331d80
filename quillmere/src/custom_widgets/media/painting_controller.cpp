/*
 * Holds the strokes of a drawing and turns them into pictures. Strokes move between a done and an
 * undone list, and each edit signals changed once the lists are settled, so a slot reads the final
 * state. Rendering first prepares the background at the wanted pixel size, then scales the strokes
 * from the canvas's size onto it. The canvas's size therefore has to be set before rendering, or
 * the strokes are taken as lying in image pixels.
 */
#include "quillmere/src/custom_widgets/media/painting_controller.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

// Canvas and render sides in proportions this close give the same picture with round pens
// scaled by the mean: the drawing area keeps the photo's proportions up to a pixel.
constexpr double kPaintingUniformScaleTolerance = 0.01;

}  // namespace

PaintingController::PaintingController(QObject* parent) : PaintingController(Settings(), parent) {
}

PaintingController::PaintingController(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
}

void PaintingController::setFreeStyleColor(const QColor& color) {
    // An equal value signals nothing, so a view that answers changed by setting the same pen does
    // not start a loop.
    if (settings_.freeStyleColor == color) {
        return;
    }
    settings_.freeStyleColor = color;
    emit changed();
}

void PaintingController::setFreeStyleStrokeWidth(double width) {
    if (settings_.freeStyleStrokeWidth == width) {
        return;
    }
    settings_.freeStyleStrokeWidth = width;
    emit changed();
}

void PaintingController::addDrawable(FreeStyleDrawable drawable) {
    drawables_.push_back(std::move(drawable));
    undone_.clear();
    emit changed();
}

void PaintingController::undo() {
    if (drawables_.empty()) {
        return;
    }
    // The newest stroke sits at the back of both lists. With A, B, C drawn, two undos leave A here
    // and C, B there; redo then brings back B.
    undone_.push_back(std::move(drawables_.back()));
    drawables_.pop_back();
    emit changed();
}

void PaintingController::redo() {
    if (undone_.empty()) {
        return;
    }
    drawables_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    emit changed();
}

void PaintingController::clearDrawables() {
    drawables_.clear();
    undone_.clear();
    emit changed();
}

void PaintingController::setBackground(QImage image) {
    // A null image is stored as well; painting and rendering treat it like no background.
    background_ = std::move(image);
    emit changed();
}

void PaintingController::removeBackground() {
    if (!background_) {
        return;
    }
    background_.reset();
    emit changed();
}

void PaintingController::setCanvasSize(const QSizeF& size) {
    // Signals nothing and leaves the strokes' paths alone; only the scale of later renders
    // changes.
    canvasSize_ = size;
}

QImage PaintingController::renderImage(const QSize& pixelSize) const {
    if (pixelSize.isEmpty()) {
        return {};
    }
    QImage image = renderedBackground(pixelSize);
    if (!image.isNull()) {
        // Painting detaches the image from a background whose pixels it still shares, so the
        // stored photo stays free of strokes.
        paintStrokesOnto(image);
    }
    return image;
}

QImage PaintingController::renderOntoBackground() {
    if (!background_ || background_->isNull()) {
        return {};
    }
    // Other formats go through a separate image, and the stored background then stays as it was.
    if (background_->format() != QImage::Format_RGB32) {
        return renderImage(background_->size());
    }
    // The painter has ended when this returns, so the returned image can share the background's
    // pixels. A second call would draw the strokes over themselves.
    paintStrokesOnto(*background_);
    return *background_;
}

void PaintingController::paintStrokesOnto(QImage& image) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF canvas = canvasSize_.isEmpty() ? QSizeF(image.size()) : canvasSize_;
    const double scaleX = image.width() / canvas.width();
    const double scaleY = image.height() / canvas.height();
    // A 400 by 300 canvas on 4000 by 3020 pixels gives 10 and about 10.07, within one percent, so
    // the drawables do the scaling. On 4000 by 3100 the 10.33 is too far off and the painter
    // stretches everything.
    if (std::abs(scaleX - scaleY) > kPaintingUniformScaleTolerance * std::max(scaleX, scaleY)) {
        // Only a painter transform stretches a round pen.
        painter.scale(scaleX, scaleY);
        paintStrokes(painter);
        return;
    }
    paintStrokes(painter, scaleX, scaleY);
}

QImage PaintingController::renderedBackground(const QSize& pixelSize) const {
    const bool hasBackground = background_ && !background_->isNull();
    // Over an opaque background the image is opaque too, which spares the encoder a conversion;
    // a photo at its own size is copied, not painted.
    const bool opaque = hasBackground && !background_->hasAlphaChannel();
    if (opaque && background_->size() == pixelSize) {
        return background_->convertToFormat(QImage::Format_RGB32);
    }
    QImage image(pixelSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A failed allocation is passed on as a null image, since no painter can work on one.
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    if (hasBackground) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(), pixelSize), *background_);
    }
    return image;
}

// Works in canvas coordinates from the origin, so the caller's painter must already carry any
// zoom, pan or fit.
void PaintingController::paintContent(QPainter& painter) const {
    paintBackground(painter, QRectF(QPointF(), canvasSize_));
    paintStrokes(painter);
}

void PaintingController::paintBackground(QPainter& painter, const QRectF& target) const {
    if (background_ && !background_->isNull()) {
        painter.drawImage(target, *background_);
    }
}

void PaintingController::paintStrokes(QPainter& painter, double scaleX, double scaleY) const {
    // Oldest first, so that newer strokes cover older ones.
    for (const FreeStyleDrawable& drawable : drawables_) {
        drawable.paint(painter, scaleX, scaleY);
    }
}

}  // namespace quillmere
