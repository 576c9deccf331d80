#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// What a shape layer drew, kept as an image kMarginPixels larger than the view on every side, so
// that a pan only moves the image. It draws again when the zoom, rotation, view size or pixel
// ratio change, when a pan leaves the margin, and after invalidate() (the shapes changed).
// A drawing that put nothing on the image keeps no image and paints nothing.
class ShapeRasterCache {
public:
    static constexpr double kMarginPixels = 128.0;

    // Draws the layer's shapes for a camera onto a painter; returns how many it drew.
    using Draw = std::function<int(QPainter& painter, const MapCamera& camera)>;

    void paint(QPainter& painter, const MapCamera& camera, const Draw& draw);
    void invalidate() { drawnFor_.reset(); }

    // How often it drew the shapes afresh, and how many it drew the last time.
    int drawings() const { return drawings_; }
    int lastDrawnCount() const { return lastDrawnCount_; }

private:
    bool reusableFor(const MapCamera& camera, qreal ratio, QPointF& shift) const;
    void drawAfresh(const MapCamera& camera, qreal ratio, const Draw& draw);

    std::optional<MapCamera> drawnFor_;
    qreal drawnRatio_ = 0.0;
    QImage image_;
    int drawings_ = 0;
    int lastDrawnCount_ = 0;
};

}  // namespace tarnwell::mapview
