#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// What a shape layer drew, kept as an image kMarginPixels larger than the view on every side, so
// that a pan only moves the image. A pan beyond the margin keeps what the image still covers,
// moved by whole device pixels, and draws only the strips it uncovers. Everything is drawn again
// when the zoom, rotation, view size or pixel ratio change, after a jump farther than half the
// image, and after invalidate() (the shapes changed). While nothing was drawn it keeps no image
// and paints nothing.
class ShapeRasterCache {
public:
    static constexpr double kMarginPixels = 128.0;

    // Draws the shapes that meet `area` (a part of the camera's view; the painter is clipped to
    // it) onto a painter; returns how many it drew.
    using Draw = std::function<int(QPainter& painter, const MapCamera& camera, const QRectF& area)>;

    void paint(QPainter& painter, const MapCamera& camera, const Draw& draw);
    void invalidate() { drawnFor_.reset(); }

    // How often everything was drawn, how many shapes that drew the last time, and how often
    // only uncovered strips were drawn.
    int drawings() const { return drawings_; }
    int lastDrawnCount() const { return lastDrawnCount_; }
    int stripDrawings() const { return stripDrawings_; }

private:
    bool sameView(const MapCamera& camera, qreal ratio) const;
    QPointF shiftFrom(const MapCamera& camera) const;
    void drawAfresh(const MapCamera& camera, qreal ratio, const Draw& draw);
    void drawUncovered(const MapCamera& camera, QPointF shift, const Draw& draw);
    QSizeF grownSize(const MapCamera& camera) const;
    void prepare(QImage& image, const MapCamera& camera, qreal ratio) const;

    std::optional<MapCamera> drawnFor_;
    qreal drawnRatio_ = 0.0;
    QImage image_;
    QImage spare_;  // the next image while the strips are drawn, kept to save an allocation
    bool holdsShapes_ = false;
    int drawings_ = 0;
    int lastDrawnCount_ = 0;
    int stripDrawings_ = 0;
};

}  // namespace tarnwell::mapview
