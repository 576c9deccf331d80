#pragma once

#include <QPixmap>
#include <QTimer>
#include <vector>

#include "mapview/map_layer.h"
#include "mapview/marker.h"
#include "mapview/marker_pixmap_cache.h"
#include "mapview/screen_projection.h"

namespace tarnwell::mapview {

// Markers drawn in list order (later ones over earlier ones), each its look's pixmap in its box,
// skipped when the box lies outside the view or the position is not finite. A frame allocates
// nothing per marker: positions are projected when the list is set and pixmaps are looked up
// when it or the pixel ratio changes.
//
// Input: a press on the topmost marker under the pointer whose handlers take input goes to that
// marker instead of moving the map. Released without moving it is a tap; held, a long press;
// moved, a drag (once held, a long-press drag). While it is dragged the marker follows the
// pointer; its events carry the map position under the pointer. A handler may set a new list;
// the marker at the same index goes on being dragged.
class MarkerLayer : public MapLayer {
    Q_OBJECT

public:
    explicit MarkerLayer(std::vector<Marker> markers = {}, QObject* parent = nullptr);

    void setMarkers(std::vector<Marker> markers);
    const std::vector<Marker>& markers() const { return markers_; }

    void paint(QPainter& painter, const MapCamera& camera) override;
    bool pointerPressed(QPointF point, const MapCamera& camera) override;
    void pointerMoved(QPointF point, const MapCamera& camera) override;
    void pointerReleased(QPointF point, const MapCamera& camera) override;
    void pointerCancelled() override;

    // Markers the last paint drew (the others were culled, unusable or without a picture).
    int lastPaintedCount() const { return lastPaintedCount_; }
    const MarkerPixmapCache& pixmaps() const { return pixmaps_; }

private:
    enum class Phase { Idle, Pressed, LongPressed, Dragging, LongPressDragging, Ignored };

    struct Placed {
        QPointF normalised;
        bool usable = false;
        QPixmap pixmap;
    };

    void place(std::size_t index);
    void lookUpPixmaps(qreal ratio);
    // The middle of the marker's box on the screen, and the turn it is drawn with in degrees.
    QPointF boxCentre(std::size_t index, const ScreenProjection& projection,
                      double mapRotation) const;
    double drawnTurn(std::size_t index, double mapRotation) const;
    bool hits(std::size_t index, QPointF point, const ScreenProjection& projection,
              double mapRotation) const;
    void holdFired();
    void startDragging(QPointF point, const MapCamera& camera);
    void follow(QPointF point, const MapCamera& camera);
    void fire(MarkerEventKind kind, QPointF point, LatLng position);

    std::vector<Marker> markers_;
    std::vector<Placed> placed_;
    MarkerPixmapCache pixmaps_;
    qreal pixmapRatio_ = 0.0;
    bool pixmapsStale_ = true;
    int lastPaintedCount_ = 0;

    Phase phase_ = Phase::Idle;
    std::size_t held_ = 0;
    QPointF pressPoint_;
    LatLng pressPosition_;
    QTimer holdTimer_;
};

}  // namespace tarnwell::mapview
