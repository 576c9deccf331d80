#include "mapview/shape_raster_cache.h"

#include <QPaintDevice>
#include <cmath>

namespace tarnwell::mapview {

void ShapeRasterCache::paint(QPainter& painter, const MapCamera& camera, const Draw& draw) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPointF shift;
    if (!reusableFor(camera, ratio, shift)) {
        drawAfresh(camera, ratio, draw);
        shift = {};
    }
    if (image_.isNull()) {
        return;
    }
    painter.drawImage(shift - QPointF(kMarginPixels, kMarginPixels), image_);
}

bool ShapeRasterCache::reusableFor(const MapCamera& camera, qreal ratio, QPointF& shift) const {
    if (!drawnFor_ || ratio != drawnRatio_ || camera.zoom() != drawnFor_->zoom()
        || camera.rotation() != drawnFor_->rotation() || camera.size() != drawnFor_->size()) {
        return false;
    }
    const QPointF middle(camera.size().width() / 2.0, camera.size().height() / 2.0);
    shift = camera.screenPointFor(drawnFor_->center()) - middle;
    return std::abs(shift.x()) <= kMarginPixels && std::abs(shift.y()) <= kMarginPixels;
}

void ShapeRasterCache::drawAfresh(const MapCamera& camera, qreal ratio, const Draw& draw) {
    const QSizeF grown = camera.size() + QSizeF(2.0 * kMarginPixels, 2.0 * kMarginPixels);
    const QSize pixels(int(std::ceil(grown.width() * ratio)),
                       int(std::ceil(grown.height() * ratio)));
    if (image_.size() != pixels) {
        image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    }
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::transparent);
    {
        QPainter onImage(&image_);
        onImage.setRenderHint(QPainter::Antialiasing);
        lastDrawnCount_ = draw(onImage, camera.withSize(grown));
    }
    ++drawings_;
    drawnFor_ = camera;
    drawnRatio_ = ratio;
    if (lastDrawnCount_ == 0) {
        image_ = QImage();
    }
}

}  // namespace tarnwell::mapview
