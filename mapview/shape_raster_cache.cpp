/*
 * Keeps the shapes in an image larger than the view by a margin on each side, and moves that image
 * as the map pans. A pan beyond the margin shifts the image and draws just the uncovered bands; a
 * larger jump, or a change of zoom, rotation, size or pixel ratio, draws everything afresh.
 * Offsets are measured from drawnFor_, the camera the image stands for, so the two have to change
 * together.
 */
#include "mapview/shape_raster_cache.h"

#include <QPaintDevice>
#include <cmath>
#include <vector>

namespace tarnwell::mapview {
namespace {

QPointF middleOf(const MapCamera& camera) {
    return {camera.size().width() / 2.0, camera.size().height() / 2.0};
}

// The parts of `whole` that `kept`, moved into it, leaves uncovered: a band at the side it moved
// from and one along the top or bottom, which never overlap.
std::vector<QRectF> uncovered(const QRectF& whole, const QRectF& kept) {
    std::vector<QRectF> parts;
    double left = whole.left();
    double right = whole.right();
    // As kept has the size of whole, each axis leaves at most one band. A whole of 1000 x 800
    // moved by (300, -200) gives x 0 to 300 at full height, then x 300 to 1000 by y 600 to 800.
    if (kept.left() > whole.left()) {
        parts.emplace_back(QPointF(whole.left(), whole.top()),
                           QPointF(kept.left(), whole.bottom()));
        left = kept.left();
    } else if (kept.right() < whole.right()) {
        parts.emplace_back(QPointF(kept.right(), whole.top()),
                           QPointF(whole.right(), whole.bottom()));
        right = kept.right();
    }
    if (kept.top() > whole.top()) {
        parts.emplace_back(QPointF(left, whole.top()), QPointF(right, kept.top()));
    } else if (kept.bottom() < whole.bottom()) {
        parts.emplace_back(QPointF(left, kept.bottom()), QPointF(right, whole.bottom()));
    }
    return parts;
}

}  // namespace

void ShapeRasterCache::paint(QPainter& painter, const MapCamera& camera, const Draw& draw) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (!sameView(camera, ratio)) {
        drawAfresh(camera, ratio, draw);
    } else {
        const QPointF shift = shiftFrom(camera);
        if (std::abs(shift.x()) > kMarginPixels || std::abs(shift.y()) > kMarginPixels) {
            const QSizeF grown = grownSize(camera);
            // Past half the grown size, less than half would be kept. With a margin of, say, 100
            // and a view 800 wide, a shift of 60 only moves the image, 300 draws bands and 600
            // starts afresh.
            if (std::abs(shift.x()) * 2.0 > grown.width()
                || std::abs(shift.y()) * 2.0 > grown.height()) {
                drawAfresh(camera, ratio, draw);
            } else {
                drawUncovered(camera, shift, draw);
            }
        }
    }
    // drawnFor_ stays set for an empty image, so small pans over an empty region end here without
    // calling draw.
    if (!holdsShapes_) {
        return;
    }
    // The shift is measured again because either drawing above replaces drawnFor_.
    painter.drawImage(shiftFrom(camera) - QPointF(kMarginPixels, kMarginPixels), image_);
}

bool ShapeRasterCache::sameView(const MapCamera& camera, qreal ratio) const {
    return drawnFor_ && ratio == drawnRatio_ && camera.zoom() == drawnFor_->zoom()
           && camera.rotation() == drawnFor_->rotation() && camera.size() == drawnFor_->size();
}

// Where the image's camera centre stands in `camera`'s view, from the view's middle.
QPointF ShapeRasterCache::shiftFrom(const MapCamera& camera) const {
    return camera.screenPointFor(drawnFor_->center()) - middleOf(camera);
}

QSizeF ShapeRasterCache::grownSize(const MapCamera& camera) const {
    return camera.size() + QSizeF(2.0 * kMarginPixels, 2.0 * kMarginPixels);
}

void ShapeRasterCache::prepare(QImage& image, const MapCamera& camera, qreal ratio) const {
    const QSizeF grown = grownSize(camera);
    const QSize pixels(int(std::ceil(grown.width() * ratio)),
                       int(std::ceil(grown.height() * ratio)));
    if (image.size() != pixels) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    }
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
}

void ShapeRasterCache::drawAfresh(const MapCamera& camera, qreal ratio, const Draw& draw) {
    prepare(image_, camera, ratio);
    const QSizeF grown = grownSize(camera);
    {
        // The block ends this painter before the image can be released below.
        QPainter onImage(&image_);
        onImage.setRenderHint(QPainter::Antialiasing);
        lastDrawnCount_ = draw(onImage, camera.withSize(grown), QRectF(QPointF(0, 0), grown));
    }
    ++drawings_;
    drawnFor_ = camera;
    drawnRatio_ = ratio;
    holdsShapes_ = lastDrawnCount_ > 0;
    if (!holdsShapes_) {
        image_ = QImage();
    }
}

void ShapeRasterCache::drawUncovered(const MapCamera& camera, QPointF shift, const Draw& draw) {
    // Whole device pixels, so that what is kept is copied exactly; the camera of the new image
    // has the old centre exactly there.
    const qreal ratio = drawnRatio_;
    // At ratio 1.5 a shift of 10.3 is 15.45 device pixels, rounded to 15, a move of 10. The 0.3
    // left over remains between next and camera, and paint adds it when placing the image.
    const QPointF moved = QPointF((shift * ratio).toPoint()) / ratio;
    const MapCamera next = camera.withPositionAt(drawnFor_->center(), middleOf(camera) + moved);
    const QSizeF grown = grownSize(camera);
    const QRectF whole(QPointF(0, 0), grown);
    prepare(spare_, camera, ratio);
    int drawn = 0;
    {
        QPainter onImage(&spare_);
        if (holdsShapes_) {
            onImage.setCompositionMode(QPainter::CompositionMode_Source);
            onImage.drawImage(moved, image_);
            onImage.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        onImage.setRenderHint(QPainter::Antialiasing);
        const MapCamera grownCamera = next.withSize(grown);
        for (const QRectF& part : uncovered(whole, whole.translated(moved))) {
            // The clip keeps a shape that crosses into the kept part from being painted there
            // twice, which would thicken its soft edges and translucent colours.
            onImage.setClipRect(part);
            drawn += draw(onImage, grownCamera, part);
        }
    }
    ++stripDrawings_;
    drawnFor_ = next;
    // Otherwise the old image and the new bands are both empty, and moving drawnFor_ is enough.
    if (holdsShapes_ || drawn > 0) {
        std::swap(image_, spare_);
        holdsShapes_ = true;
    }
}

}  // namespace tarnwell::mapview
