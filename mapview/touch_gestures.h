#pragma once

#include <QNativeGestureEvent>
#include <QTouchEvent>

#include "mapview/i_gesture_target.h"
#include "mapview/mouse_gestures.h"

namespace tarnwell::mapview {

// Touch and touchpad input. One finger acts as the mouse. Two fingers race: the first of the
// rotation, pinch-zoom and pinch-move thresholds to be passed decides the gesture; a winning
// rotation only turns the map, a winning zoom or move zooms and moves it. Touchpad pinches,
// turns and smart zooms arrive as native gestures.
class TouchGestures {
public:
    TouchGestures(IGestureTarget& target, MouseGestures& pointer);

    // Returns whether the event was taken.
    bool touch(const QTouchEvent& event);
    bool nativeGesture(const QNativeGestureEvent& event);

private:
    enum class Phase { Idle, OneFinger, Racing, Rotating, ZoomingAndMoving, Done };

    struct TwoFingers {
        QPointF centroid;
        double distance = 0.0;
        double angle = 0.0;
    };

    static TwoFingers measure(const QList<QEventPoint>& points);
    void beginTwoFingers(const TwoFingers& fingers);
    void updateTwoFingers(const TwoFingers& fingers);
    void endTwoFingers();
    void race(const TwoFingers& fingers);
    void rotate(const TwoFingers& fingers);
    void zoomAndMove(const TwoFingers& fingers);
    void endNativeGesture();

    IGestureTarget& target_;
    MouseGestures& pointer_;
    Phase phase_ = Phase::Idle;
    TwoFingers start_;
    MapCamera startCamera_;
    bool nativeMoving_ = false;
    bool nativeRotating_ = false;
};

}  // namespace tarnwell::mapview
