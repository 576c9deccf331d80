/*
 * Sorts out which map events finish a movement, and gives kinds and sources a readable name for
 * debug output. The stream operators print what the two toString() functions return, so a name is
 * written in one place.
 */
#include "mapview/map_event.h"

namespace tarnwell::mapview {

// A wheel step counts as an end because it has no separate start and end kinds. The end of a long
// press or of a long-press drag gives false. The default also swallows kinds added later, so a new
// one that ends a movement has to be listed here.
bool MapEvent::endsMovement() const {
    switch (kind) {
        case MapEventKind::MoveEnd:
        case MapEventKind::FlingEnd:
        case MapEventKind::DoubleTapZoomEnd:
        case MapEventKind::RotateEnd:
        case MapEventKind::ScrollWheelZoom:
            return true;
        default:
            return false;
    }
}

const char* toString(MapEventKind kind) {
    // Without a default, compilers that warn about unhandled enumerators can point out a kind
    // added without a name.
    switch (kind) {
        case MapEventKind::MoveStart:
            return "MoveStart";
        case MapEventKind::MoveStep:
            return "MoveStep";
        case MapEventKind::MoveEnd:
            return "MoveEnd";
        case MapEventKind::FlingStart:
            return "FlingStart";
        case MapEventKind::FlingEnd:
            return "FlingEnd";
        case MapEventKind::DoubleTapZoomStart:
            return "DoubleTapZoomStart";
        case MapEventKind::DoubleTapZoomEnd:
            return "DoubleTapZoomEnd";
        case MapEventKind::RotateStart:
            return "RotateStart";
        case MapEventKind::RotateStep:
            return "RotateStep";
        case MapEventKind::RotateEnd:
            return "RotateEnd";
        case MapEventKind::ScrollWheelZoom:
            return "ScrollWheelZoom";
        case MapEventKind::Tap:
            return "Tap";
        case MapEventKind::SecondaryTap:
            return "SecondaryTap";
        case MapEventKind::LongPress:
            return "LongPress";
        case MapEventKind::LongPressEnd:
            return "LongPressEnd";
        case MapEventKind::LongPressDragStart:
            return "LongPressDragStart";
        case MapEventKind::LongPressDragStep:
            return "LongPressDragStep";
        case MapEventKind::LongPressDragEnd:
            return "LongPressDragEnd";
        case MapEventKind::NonRotatedSizeChange:
            return "NonRotatedSizeChange";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "?";
}

// Like the names of the kinds, these are string literals: they last as long as the program and
// must not be freed.
const char* toString(MapEventSource source) {
    switch (source) {
        case MapEventSource::None:
            return "None";
        case MapEventSource::Drag:
            return "Drag";
        case MapEventSource::Fling:
            return "Fling";
        case MapEventSource::MultiFinger:
            return "MultiFinger";
        case MapEventSource::DoubleTap:
            return "DoubleTap";
        case MapEventSource::DoubleTapDrag:
            return "DoubleTapDrag";
        case MapEventSource::ScrollWheel:
            return "ScrollWheel";
        case MapEventSource::Controller:
            return "Controller";
    }
    return "?";
}

QDebug operator<<(QDebug debug, MapEventKind kind) {
    // Puts the caller's stream settings back on return, as noquote() would otherwise stay in force
    // for whatever is streamed next.
    QDebugStateSaver saver(debug);
    debug.noquote() << toString(kind);
    return debug;
}

QDebug operator<<(QDebug debug, MapEventSource source) {
    QDebugStateSaver saver(debug);
    debug.noquote() << toString(source);
    return debug;
}

}  // namespace tarnwell::mapview
