#pragma once

#include <QColor>
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <memory>

#include "features/location_feature/location/presentation/icon_glyph.h"
#include "mapview/marker_look.h"

class QPainter;

namespace tarnwell {

// The pin marker of a location icon: a picture `size` logical pixels square of the pin frame
// tinted with the colour, and near its top a black or white disc that carries the glyph in the
// colour. Immutable, so markers share one view; it paints itself into any box at the painter's
// device pixel ratio. A size that is not positive paints nothing.
class MarkerView {
public:
    // Rasters are capped at this many device pixels a side and then scaled.
    static constexpr int kLargestRasterSide = 1024;

    // `face` draws the glyph; an invalid face, or a placeholder glyph, gives the placeholder
    // mark in its place.
    MarkerView(IconGlyph glyph, QRawFont face, QColor color, double size);

    const IconGlyph& glyph() const { return glyph_; }
    const QColor& color() const { return color_; }
    double size() const { return size_; }
    QColor discColor() const;

    // Opaque black when the luminance of the channels (each 0 to 1) is above 128/255, opaque
    // white otherwise, not-a-number included. Alpha plays no part.
    static QColor discColorOf(double alpha, double red, double green, double blue);

    // Paints the marker scaled to the box's shorter side at its top centre, clipped to the box.
    void paint(QPainter& painter, const QRectF& box) const;
    // The marker at its own size and the pixel ratio, transparent outside the pin. Past
    // kLargestRasterSide device pixels the raster stays capped and its pixel ratio drops.
    QImage toImage(qreal devicePixelRatio = 1.0) const;
    // The marker as a look of the map's marker layer.
    std::shared_ptr<const mapview::MarkerLook> look() const;

private:
    // The marker at `pixels` device pixels a side.
    QImage raster(int pixels) const;
    void paintPinFrame(QPainter& painter, double side) const;
    void paintGlyph(QPainter& painter, const QRectF& square) const;
    void paintPlaceholder(QPainter& painter, const QRectF& square) const;
    bool drawsGlyph() const;

    IconGlyph glyph_;
    QRawFont face_;
    QColor color_;
    double size_;
};

}  // namespace tarnwell
