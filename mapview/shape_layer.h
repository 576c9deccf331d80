#pragma once

#include "mapview/map_layer.h"
#include "mapview/shape_raster_cache.h"

namespace tarnwell::mapview {

// A layer of lines or polygons: it draws its shapes into a ShapeRasterCache, so that a pan moves
// what was drawn. Shapes take no input and report no hits.
class ShapeLayer : public MapLayer {
    Q_OBJECT

public:
    using MapLayer::MapLayer;

    void paint(QPainter& painter, const MapCamera& camera) final;

    // The shapes the last fresh drawing painted (the others were culled or unusable).
    int lastDrawnCount() const { return raster_.lastDrawnCount(); }
    const ShapeRasterCache& raster() const { return raster_; }

protected:
    // Draws the shapes that meet `area` of `camera`'s view (the view grown by the cache's margin);
    // returns how many.
    virtual int drawShapes(QPainter& painter, const MapCamera& camera, const QRectF& area) = 0;
    // The shapes changed: the next paint draws them afresh.
    void shapesChanged();

private:
    ShapeRasterCache raster_;
};

}  // namespace tarnwell::mapview
