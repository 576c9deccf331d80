#pragma once

#include <QDebug>
#include <QPointF>

#include "mapview/lat_lng.h"
#include "mapview/map_camera.h"

namespace tarnwell::mapview {

enum class MapEventKind {
    MoveStart,
    MoveStep,
    MoveEnd,
    FlingStart,
    FlingEnd,
    DoubleTapZoomStart,
    DoubleTapZoomEnd,
    RotateStart,
    RotateStep,
    RotateEnd,
    ScrollWheelZoom,
    Tap,
    SecondaryTap,
    LongPress,
    // Released after a long press without moving.
    LongPressEnd,
    LongPressDragStart,
    LongPressDragStep,
    LongPressDragEnd,
    NonRotatedSizeChange,
};

// What caused an event. Ctrl + drag, the mouse's stand-in for a two-finger turn, counts as
// MultiFinger.
enum class MapEventSource {
    None,
    Drag,
    Fling,
    MultiFinger,
    DoubleTap,
    DoubleTapDrag,
    ScrollWheel,
    Controller,
};

// One event of a map view with the camera after it. Taps, presses and long-press drags carry
// the point of the view and the position under it.
struct MapEvent {
    MapEventKind kind = MapEventKind::MoveStep;
    MapEventSource source = MapEventSource::None;
    MapCamera camera;
    QPointF screenPoint;
    LatLng position;

    // The end of a move, fling, double-tap zoom or rotation, or a wheel step.
    bool endsMovement() const;
};

const char* toString(MapEventKind kind);
const char* toString(MapEventSource source);
QDebug operator<<(QDebug debug, MapEventKind kind);
QDebug operator<<(QDebug debug, MapEventSource source);

}  // namespace tarnwell::mapview
