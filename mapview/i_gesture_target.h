#pragma once

#include <QPointF>

#include "mapview/map_camera.h"
#include "mapview/map_event.h"
#include "mapview/map_options.h"

namespace tarnwell::mapview {

// What the gesture recognisers move and tell: the map view, seen from its input handling.
class IGestureTarget {
public:
    virtual ~IGestureTarget() = default;

    virtual const MapCamera& camera() const = 0;
    virtual const MapOptions& options() const = 0;
    // A gesture that moves the map begins: running animations stop.
    virtual void gestureBegins() = 0;
    // Sets the camera a gesture chose (zoom within the limits) and reports it as `kind`.
    virtual void moveByGesture(const MapCamera& camera, MapEventKind kind,
                               MapEventSource source) = 0;
    // Reports an event; taps and presses carry their point of the view.
    virtual void report(MapEventKind kind, MapEventSource source, QPointF screenPoint) = 0;
    // Lets the map glide on after a drag released at `velocity` (pixels per second).
    virtual void fling(QPointF velocity) = 0;
    // Offers a press to the map's layers; true when one took the pointer, whose moves and
    // release then go to it instead of moving the map.
    virtual bool offerPointer(QPointF point) = 0;
    virtual void takenPointerMoved(QPointF point) = 0;
    virtual void takenPointerReleased(QPointF point) = 0;
    virtual void takenPointerCancelled() = 0;
};

}  // namespace tarnwell::mapview
