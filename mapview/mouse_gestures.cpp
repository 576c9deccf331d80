/*
 * Turns mouse input into camera moves and map events on target_. phase_ drives it: press() records
 * the starting point and camera and picks a waiting phase, and a move past the drag threshold lets
 * startFromPress() choose the gesture. continueGesture() then makes its steps and finishGesture()
 * reports its end. Two timers run beside this, one turning a still press into a long press, the
 * other holding a tap back until a double click is ruled out.
 */
#include "mapview/mouse_gestures.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <cmath>
#include <numbers>

namespace tarnwell::mapview {
namespace {

// Pixels of wheel travel per notch.
constexpr double kPixelsPerNotch = 100.0;
// A release faster than this, in pixels per second, flings the map.
constexpr double kFlingMinimumSpeed = 500.0;
// The pointer's speed at release is taken over this last stretch of the drag.
constexpr qint64 kVelocityWindowMs = 100;

double angleOfPoint(QPointF point, QPointF pivot) {
    return std::atan2(point.y() - pivot.y(), point.x() - pivot.x()) * 180.0 / std::numbers::pi;
}

// The turn from one angle to another, the short way round.
double turnBetween(double from, double to) {
    // Angles from atan2 jump at ±180: from 170 to -170 the difference is -340, which this brings
    // to 20.
    return std::remainder(to - from, 360.0);
}

}  // namespace

// The timers are members, so the connections that capture this end with them. sinceMove_ runs from
// here on as the clock for the drag samples.
MouseGestures::MouseGestures(IGestureTarget& target) : target_(target) {
    holdTimer_.setSingleShot(true);
    tapTimer_.setSingleShot(true);
    QObject::connect(&holdTimer_, &QTimer::timeout, [this] { holdFired(); });
    QObject::connect(&tapTimer_, &QTimer::timeout, [this] { tapFired(); });
    sinceMove_.start();
}

void MouseGestures::press(QPointF point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (phase_ != Phase::Idle) {
        return;
    }
    pressPoint_ = point;
    lastPoint_ = point;
    pressCamera_ = target_.camera();
    samples_.clear();
    if (button == Qt::RightButton) {
        phase_ = Phase::SecondaryPressed;
        return;
    }
    if (button != Qt::LeftButton) {
        phase_ = Phase::Ignored;
        return;
    }
    // Layers come before the double-click test, so a second click that a layer takes goes to that
    // layer and does not zoom.
    if (target_.offerPointer(point)) {
        phase_ = Phase::TakenByLayer;
        return;
    }
    // A running tap timer means the last click has not been reported yet; stopping it turns the
    // two clicks into one double click.
    if (tapTimer_.isActive()) {
        tapTimer_.stop();
        phase_ = Phase::SecondPressed;
        return;
    }
    if (modifiers.testFlag(Qt::ControlModifier) && target_.options().interactive) {
        phase_ = Phase::RotatePressed;
        return;
    }
    // Plain presses alone start the hold timer, so Control presses and second presses do not
    // become long presses.
    phase_ = Phase::Pressed;
    holdTimer_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void MouseGestures::move(QPointF point) {
    if (phase_ == Phase::Idle || phase_ == Phase::Ignored) {
        return;
    }
    if (phase_ == Phase::TakenByLayer) {
        target_.takenPointerMoved(point);
        return;
    }
    const bool waitingForMovement = phase_ == Phase::Pressed || phase_ == Phase::SecondaryPressed
                                    || phase_ == Phase::RotatePressed
                                    || phase_ == Phase::SecondPressed
                                    || phase_ == Phase::LongPressed;
    if (waitingForMovement) {
        if (!beyondSlop(point)) {
            return;
        }
        holdTimer_.stop();
        // The same move both starts the gesture and makes its first step, so the distance covered
        // before the threshold is not lost.
        startFromPress(point);
    }
    continueGesture(point);
}

void MouseGestures::release(QPointF point, Qt::MouseButton button) {
    holdTimer_.stop();
    const Phase phase = phase_;
    phase_ = Phase::Idle;
    switch (phase) {
        case Phase::Pressed:
            if (button != Qt::LeftButton) {
                return;
            }
            // Copied because another press can overwrite pressPoint_ before the timer fires.
            tapPoint_ = pressPoint_;
            if (target_.options().interactive) {
                // A second press may still make it a double click.
                tapTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            } else {
                tapFired();
            }
            return;
        case Phase::SecondaryPressed:
            target_.report(MapEventKind::SecondaryTap, MapEventSource::None, pressPoint_);
            return;
        case Phase::SecondPressed:
            zoomInAtPress();
            return;
        case Phase::TakenByLayer:
            target_.takenPointerReleased(point);
            return;
        default:
            // finishGesture() switches on phase_, so the old phase is put back for the call.
            phase_ = phase;
            finishGesture(point);
            phase_ = Phase::Idle;
            return;
    }
}

void MouseGestures::wheel(QPointF point, double notches) {
    if (!target_.options().interactive || notches == 0.0) {
        return;
    }
    target_.gestureBegins();
    const MapCamera camera = target_.camera();
    // With a scrollWheelVelocity of 0.005, one notch is 100 pixels and adds 0.5 to the zoom,
    // before clamping.
    const double pixels = notches * kPixelsPerNotch;
    const MapCamera zoomed =
        camera.zoomedAbout(target_.options().clampedZoom(
                               camera.zoom() + pixels * target_.options().scrollWheelVelocity),
                           point);
    target_.moveByGesture(zoomed, MapEventKind::MoveStep, MapEventSource::ScrollWheel);
    target_.report(MapEventKind::ScrollWheelZoom, MapEventSource::ScrollWheel, point);
}

// Ends the press without waiting for the button: a pending tap is dropped, a layer that took the
// press hears a cancel, and a gesture under way gets its end event. Ignored keeps further moves
// out until release() restores Idle.
void MouseGestures::abandon() {
    holdTimer_.stop();
    tapTimer_.stop();
    if (phase_ == Phase::TakenByLayer) {
        target_.takenPointerCancelled();
    } else if (phase_ != Phase::Idle) {
        finishGesture(lastPoint_);
    }
    phase_ = Phase::Ignored;
}

bool MouseGestures::beyondSlop(QPointF point) const {
    return QLineF(pressPoint_, point).length()
           >= QGuiApplication::styleHints()->startDragDistance();
}

// Chooses the gesture from how the press began. Gestures that move the camera need the interactive
// option, checked here or, for rotation, in press(); a long-press drag just reports points and
// runs without it.
void MouseGestures::startFromPress(QPointF point) {
    const bool interactive = target_.options().interactive;
    switch (phase_) {
        case Phase::Pressed:
            if (!interactive) {
                phase_ = Phase::Ignored;
                return;
            }
            phase_ = Phase::Dragging;
            target_.gestureBegins();
            target_.report(MapEventKind::MoveStart, MapEventSource::Drag, {});
            return;
        case Phase::RotatePressed:
            phase_ = Phase::Rotating;
            target_.gestureBegins();
            target_.report(MapEventKind::RotateStart, MapEventSource::MultiFinger, {});
            return;
        case Phase::SecondPressed:
            if (!interactive) {
                phase_ = Phase::Ignored;
                return;
            }
            phase_ = Phase::DoubleTapDragging;
            target_.gestureBegins();
            target_.report(MapEventKind::MoveStart, MapEventSource::DoubleTapDrag, {});
            return;
        case Phase::LongPressed:
            phase_ = Phase::LongPressDragging;
            target_.report(MapEventKind::LongPressDragStart, MapEventSource::None, point);
            return;
        // A right press that moves ends up here, so its release reports no secondary tap.
        default:
            phase_ = Phase::Ignored;
            return;
    }
}

void MouseGestures::continueGesture(QPointF point) {
    switch (phase_) {
        case Phase::Dragging:
            drag(point);
            break;
        case Phase::Rotating:
            rotate(point);
            break;
        case Phase::DoubleTapDragging:
            zoomByDrag(point);
            break;
        case Phase::LongPressDragging:
            target_.report(MapEventKind::LongPressDragStep, MapEventSource::None, point);
            break;
        default:
            break;
    }
    // Updated last, since rotate() measures from the previous point.
    lastPoint_ = point;
}

void MouseGestures::finishGesture(QPointF point) {
    switch (phase_) {
        case Phase::Dragging: {
            target_.report(MapEventKind::MoveEnd, MapEventSource::Drag, {});
            const QPointF velocity = releaseVelocity();
            if (std::hypot(velocity.x(), velocity.y()) >= kFlingMinimumSpeed) {
                target_.fling(velocity);
            }
            break;
        }
        case Phase::Rotating:
            target_.report(MapEventKind::RotateEnd, MapEventSource::MultiFinger, {});
            break;
        case Phase::DoubleTapDragging:
            target_.report(MapEventKind::MoveEnd, MapEventSource::DoubleTapDrag, {});
            break;
        case Phase::LongPressed:
            target_.report(MapEventKind::LongPressEnd, MapEventSource::None, point);
            break;
        case Phase::LongPressDragging:
            target_.report(MapEventKind::LongPressDragEnd, MapEventSource::None, point);
            break;
        default:
            break;
    }
}

void MouseGestures::drag(QPointF point) {
    // From the camera at the press, so the grabbed position stays exactly under the pointer.
    const MapCamera moved =
        pressCamera_.withPositionAt(pressCamera_.positionFor(pressPoint_), point);
    remember(point);
    // pressCamera_ still has the view size of the press; the current size is put in for a view
    // resized during the drag.
    target_.moveByGesture(moved.withSize(target_.camera().size()), MapEventKind::MoveStep,
                          MapEventSource::Drag);
}

// Adds the angle swept about the view's centre since the last point to the current rotation;
// taking the short way round keeps a crossing of ±180 from spinning the map.
void MouseGestures::rotate(QPointF point) {
    const MapCamera camera = target_.camera();
    const QPointF pivot(camera.size().width() / 2.0, camera.size().height() / 2.0);
    const double turn = turnBetween(angleOfPoint(lastPoint_, pivot), angleOfPoint(point, pivot));
    target_.moveByGesture(camera.withRotation(camera.rotation() + turn), MapEventKind::RotateStep,
                          MapEventSource::MultiFinger);
}

// The zoom is counted from the press, not from the last step, so small steps do not add up errors:
// 120 pixels down at a velocity of 0.005 adds 0.6.
void MouseGestures::zoomByDrag(QPointF point) {
    // Down zooms in, at the wheel's rate, about the point pressed.
    const double zoom = target_.options().clampedZoom(
        pressCamera_.zoom()
        + (point.y() - pressPoint_.y()) * target_.options().scrollWheelVelocity);
    const MapCamera zoomed = pressCamera_.zoomedAbout(zoom, pressPoint_);
    target_.moveByGesture(zoomed.withSize(target_.camera().size()), MapEventKind::MoveStep,
                          MapEventSource::DoubleTapDrag);
}

void MouseGestures::zoomInAtPress() {
    // The first click waits for a second when the map is interactive, so this covers the option
    // being switched off in between; the second click is then a plain tap.
    if (!target_.options().interactive) {
        tapPoint_ = pressPoint_;
        tapFired();
        return;
    }
    zoomInAt(pressPoint_);
}

void MouseGestures::zoomInAt(QPointF point) {
    target_.gestureBegins();
    const MapCamera camera = target_.camera();
    const MapCamera zoomed =
        camera.zoomedAbout(target_.options().clampedZoom(camera.zoom() + 1.0), point);
    target_.report(MapEventKind::DoubleTapZoomStart, MapEventSource::DoubleTap, point);
    target_.moveByGesture(zoomed, MapEventKind::MoveStep, MapEventSource::DoubleTap);
    target_.report(MapEventKind::DoubleTapZoomEnd, MapEventSource::DoubleTap, point);
}

void MouseGestures::holdFired() {
    if (phase_ == Phase::Pressed) {
        phase_ = Phase::LongPressed;
        target_.report(MapEventKind::LongPress, MapEventSource::None, pressPoint_);
    }
}

void MouseGestures::tapFired() {
    target_.report(MapEventKind::Tap, MapEventSource::None, tapPoint_);
}

void MouseGestures::remember(QPointF point) {
    const qint64 now = sinceMove_.elapsed();
    samples_.emplace_back(now, point);
    // Two samples are kept however old, as a velocity needs both. At 160 ms, with samples from 0,
    // 40, 120 and 160, the first two are dropped.
    while (samples_.size() > 2 && now - samples_.front().first > kVelocityWindowMs) {
        samples_.pop_front();
    }
}

QPointF MouseGestures::releaseVelocity() const {
    const qint64 now = sinceMove_.elapsed();
    // A pointer that rested for more than 100 ms before the release gives no velocity, hence no
    // fling.
    if (samples_.size() < 2 || now - samples_.back().first > kVelocityWindowMs) {
        return {};
    }
    const auto& [firstTime, firstPoint] = samples_.front();
    const auto& [lastTime, lastPoint] = samples_.back();
    // At least 1 ms, so samples from the same millisecond do not divide by zero; 48 pixels in 80
    // ms are 600 pixels per second.
    const double seconds = std::max<qint64>(lastTime - firstTime, 1) / 1000.0;
    return (lastPoint - firstPoint) / seconds;
}

}  // namespace tarnwell::mapview
