#pragma once

#include <QPointF>
#include <QSizeF>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "mapview/lat_lng.h"
#include "mapview/marker_look.h"

namespace tarnwell::mapview {

// Where a marker's box stands on its point.
enum class MarkerAnchor {
    Center,
    // The middle of the box's bottom edge on the point: the box stands above it.
    BottomCenter,
};

enum class MarkerEventKind {
    Tap,
    LongPress,
    DragStart,
    DragUpdate,
    DragEnd,
    LongPressDragStart,
    LongPressDragUpdate,
    LongPressDragEnd,
};

struct MarkerEvent;

// What a marker does with input. A marker with none takes no input: a press on it moves the map.
struct MarkerHandlers {
    using Handler = std::function<void(const MarkerEvent&)>;

    Handler onTap;
    Handler onLongPress;
    Handler onDragStart;
    Handler onDragUpdate;
    Handler onDragEnd;
    Handler onLongPressDragStart;
    Handler onLongPressDragUpdate;
    Handler onLongPressDragEnd;

    bool drags() const { return onDragStart || onDragUpdate || onDragEnd; }
    bool longPressDrags() const {
        return onLongPressDragStart || onLongPressDragUpdate || onLongPressDragEnd;
    }
    bool takesInput() const { return onTap || onLongPress || drags() || longPressDrags(); }
};

// A picture on the map at a position, in a box of logical pixels.
struct Marker {
    static constexpr double kLargestSide = 512.0;

    LatLng position;
    QSizeF size{42.0, 42.0};
    MarkerAnchor anchor = MarkerAnchor::BottomCenter;
    // Kept upright on the screen, counter-turned against the map's rotation about the anchor;
    // otherwise the marker turns with the map.
    bool upright = true;
    // The marker's own turn, clockwise in radians, about the middle of its box.
    double rotation = 0.0;
    std::shared_ptr<const MarkerLook> look;
    // Where a press takes the marker, centred on its box; the box itself when none.
    std::optional<QSizeF> hitSize;
    MarkerHandlers handlers;

    // The box held within kLargestSide; a side that is negative or not a number counts as 0.
    QSizeF boxSize() const;
    // The box's top-left corner from the point it stands on, upright.
    QPointF boxOffset() const;
};

// One input on a marker: the marker as it was then (its index in its layer's list) and the map
// position under the pointer.
struct MarkerEvent {
    MarkerEventKind kind = MarkerEventKind::Tap;
    std::size_t index = 0;
    Marker marker;
    LatLng position;
    QPointF screenPoint;
};

}  // namespace tarnwell::mapview
