#pragma once

#include <QObject>
#include <QPainter>

#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// Something a map view paints on itself: not a widget but an object painted in the view's one
// pass, in logical pixels. A layer asks for a new paint with requestRepaint().
class MapLayer : public QObject {
    Q_OBJECT

public:
    explicit MapLayer(QObject* parent = nullptr) : QObject(parent) {}

    virtual void paint(QPainter& painter, const MapCamera& camera) = 0;

    // Heard when the view's device pixel ratio changes (the window moved to another screen).
    virtual void devicePixelRatioChanged(qreal ratio);

    // A press of the pointer at a point of the view. A layer that returns true takes the
    // pointer: its moves and its release come here until released or cancelled, and the map
    // does not move. Layers take none unless they say so.
    virtual bool pointerPressed(QPointF point, const MapCamera& camera);
    virtual void pointerMoved(QPointF point, const MapCamera& camera);
    virtual void pointerReleased(QPointF point, const MapCamera& camera);
    // The pointer was taken away (a second finger came down): no release follows.
    virtual void pointerCancelled();

    void requestRepaint() { emit repaintRequested(); }

signals:
    void repaintRequested();
};

}  // namespace tarnwell::mapview
