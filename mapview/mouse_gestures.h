#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <deque>

#include "mapview/i_gesture_target.h"

namespace tarnwell::mapview {

// The gestures of one pointer (a mouse, or a single finger): drag to pan and fling, wheel zoom,
// double click to zoom in, double press and drag to zoom, Ctrl + drag to turn the map about its
// centre, right click, press and hold with its drag, and the tap, which waits until the
// double-click interval has passed without a second press. A press that a layer of the map takes
// (a marker that can be dragged) is left to that layer until the release.
class MouseGestures {
public:
    explicit MouseGestures(IGestureTarget& target);

    void press(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void move(QPointF point);
    void release(QPointF point, Qt::MouseButton button);
    void wheel(QPointF point, double notches);
    // Ends whatever is under way without a tap (another finger came down).
    void abandon();
    // The double-tap zoom: one level in about the point.
    void zoomInAt(QPointF point);

private:
    enum class Phase {
        Idle,
        Pressed,
        SecondaryPressed,
        RotatePressed,
        Dragging,
        Rotating,
        LongPressed,
        LongPressDragging,
        SecondPressed,
        DoubleTapDragging,
        TakenByLayer,
        Ignored,
    };

    bool beyondSlop(QPointF point) const;
    void startFromPress(QPointF point);
    void continueGesture(QPointF point);
    void finishGesture(QPointF point);
    void drag(QPointF point);
    void rotate(QPointF point);
    void zoomByDrag(QPointF point);
    void zoomInAtPress();
    void holdFired();
    void tapFired();
    void remember(QPointF point);
    QPointF releaseVelocity() const;

    IGestureTarget& target_;
    Phase phase_ = Phase::Idle;
    QPointF pressPoint_;
    QPointF lastPoint_;
    QPointF tapPoint_;
    MapCamera pressCamera_;
    QTimer holdTimer_;
    QTimer tapTimer_;
    QElapsedTimer sinceMove_;
    std::deque<std::pair<qint64, QPointF>> samples_;
};

}  // namespace tarnwell::mapview
