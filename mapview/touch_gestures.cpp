/*
 * Turns touch points and native touchpad gestures into camera moves and start, step and end
 * reports on the gesture target. `touch` counts the fingers still down and steps a phase machine:
 * one finger is handed to the pointer object, two are measured and raced against thresholds until
 * one gesture wins. The winner keeps its phase until fewer than two fingers are held, and its
 * steps are computed from a stored measurement and camera. Native gestures bypass the phases and
 * use two flags of their own to remember which starts still need an end.
 */
#include "mapview/touch_gestures.h"

#include <QLineF>
#include <cmath>
#include <numbers>

namespace tarnwell::mapview {
namespace {

// The shorter way round between two angles in degrees, within -180 to 180. Without the wrap,
// crossing the seam of atan2 would look like almost a full turn: 179 to -179 is -358, which
// becomes 2.
double turnFromTo(double from, double to) {
    return std::remainder(to - from, 360.0);
}

}  // namespace

TouchGestures::TouchGestures(IGestureTarget& target, MouseGestures& pointer)
    : target_(target), pointer_(pointer) {
}

bool TouchGestures::touch(const QTouchEvent& event) {
    const QList<QEventPoint>& points = event.points();
    const bool ending = event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel;
    qsizetype held = 0;
    for (const QEventPoint& point : points) {
        held += point.state() == QEventPoint::Released ? 0 : 1;
    }
    // An end or cancel event counts as no finger down, whatever states its points carry.
    if (ending) {
        held = 0;
    }
    switch (phase_) {
        case Phase::Idle:
            if (held == 1) {
                phase_ = Phase::OneFinger;
                pointer_.press(points.front().position(), Qt::LeftButton, Qt::NoModifier);
            } else if (held >= 2) {
                // Two fingers landing in one event go straight to the race, so the pointer sees no
                // press.
                beginTwoFingers(measure(points));
            }
            return true;
        case Phase::OneFinger:
            if (held >= 2) {
                // The press handed over for the first finger is abandoned, not released, because
                // that finger is still down.
                pointer_.abandon();
                beginTwoFingers(measure(points));
            } else if (held == 1) {
                pointer_.move(points.front().position());
            } else {
                pointer_.release(points.front().position(), Qt::LeftButton);
                phase_ = Phase::Idle;
            }
            return true;
        case Phase::Racing:
        case Phase::Rotating:
        case Phase::ZoomingAndMoving:
            if (held >= 2) {
                updateTwoFingers(measure(points));
                return true;
            }
            endTwoFingers();
            // A finger left behind leads to Done, not OneFinger, so it cannot start a drag. Done
            // ends only when no finger is held; putting a second one down again starts nothing.
            phase_ = held == 0 ? Phase::Idle : Phase::Done;
            return true;
        case Phase::Done:
            // The last finger of a two-finger gesture lifts without a tap or a drag.
            if (held == 0) {
                phase_ = Phase::Idle;
                pointer_.release(points.front().position(), Qt::LeftButton);
            }
            return true;
    }
    return true;
}

// Uses the first two points still held, in list order; callers make sure there are two. With y
// pointing down, angles grow clockwise on screen: fingers at (0, 0) and (100, 100) give the
// centroid (50, 50), a distance of about 141 and an angle of 45.
TouchGestures::TwoFingers TouchGestures::measure(const QList<QEventPoint>& points) {
    QPointF first;
    QPointF second;
    int found = 0;
    for (const QEventPoint& point : points) {
        if (point.state() == QEventPoint::Released) {
            continue;
        }
        (found == 0 ? first : second) = point.position();
        if (++found == 2) {
            break;
        }
    }
    const QLineF line(first, second);
    return {(first + second) / 2.0, line.length(),
            std::atan2(second.y() - first.y(), second.x() - first.x()) * 180.0 / std::numbers::pi};
}

// Nothing is reported yet: the target hears of the gesture only once the race is won.
void TouchGestures::beginTwoFingers(const TwoFingers& fingers) {
    phase_ = Phase::Racing;
    start_ = fingers;
    startCamera_ = target_.camera();
}

void TouchGestures::updateTwoFingers(const TwoFingers& fingers) {
    // With interaction off the steps are ignored but the phase stays, so a gesture already begun
    // still gets its end report.
    if (!target_.options().interactive) {
        return;
    }
    switch (phase_) {
        case Phase::Racing:
            race(fingers);
            break;
        case Phase::Rotating:
            rotate(fingers);
            break;
        case Phase::ZoomingAndMoving:
            zoomAndMove(fingers);
            break;
        default:
            break;
    }
}

// Rotation is tested first, so it wins when several thresholds are passed in the same event. Zoom
// is compared in levels, in either direction: fingers going from 100 to 200 apart, or from 100 to
// 50, both count as 1.
void TouchGestures::race(const TwoFingers& fingers) {
    const MapOptions& options = target_.options();
    const double turn = std::abs(turnFromTo(start_.angle, fingers.angle));
    const double zoom =
        start_.distance > 0.0 ? std::abs(std::log2(fingers.distance / start_.distance)) : 0.0;
    const double moved = QLineF(start_.centroid, fingers.centroid).length();
    if (turn >= options.rotationThreshold) {
        phase_ = Phase::Rotating;
        target_.gestureBegins();
        target_.report(MapEventKind::RotateStart, MapEventSource::MultiFinger, {});
    } else if (zoom >= options.pinchZoomThreshold || moved >= options.pinchMoveThreshold) {
        phase_ = Phase::ZoomingAndMoving;
        target_.gestureBegins();
        target_.report(MapEventKind::MoveStart, MapEventSource::MultiFinger, {});
    } else {
        return;
    }
    // The winner goes on from here, so the map does not jump by the threshold.
    start_ = fingers;
    // Read again so that a change made to the camera since the fingers landed is kept.
    startCamera_ = target_.camera();
}

void TouchGestures::rotate(const TwoFingers& fingers) {
    const double turn = turnFromTo(start_.angle, fingers.angle);
    target_.moveByGesture(startCamera_.withRotation(startCamera_.rotation() + turn),
                          MapEventKind::RotateStep, MapEventSource::MultiFinger);
    // Moving the reference on at each step lets turns add up past 180 degrees. Angles 0, 100 and
    // -160 give two steps of 100, or 200 in all, where one difference from the start would wrap to
    // -160.
    start_.angle = fingers.angle;
    startCamera_ = target_.camera();
}

void TouchGestures::zoomAndMove(const TwoFingers& fingers) {
    const MapOptions& options = target_.options();
    const double scale = start_.distance > 0.0 ? fingers.distance / start_.distance : 1.0;
    const double zoom = options.clampedZoom(startCamera_.zoom() + std::log2(scale));
    // Every step works from the camera and centroid at the win, so rounding does not pile up, and
    // the place first under the centroid stays under it. Doubling the distance adds one zoom
    // level, within the limits of the options.
    const LatLng grabbed = startCamera_.positionFor(start_.centroid);
    target_.moveByGesture(startCamera_.withZoom(zoom).withPositionAt(grabbed, fingers.centroid),
                          MapEventKind::MoveStep, MapEventSource::MultiFinger);
}

// Must run before the phase changes, since the phase tells which end is due. A race nobody won has
// reported no start and so reports no end.
void TouchGestures::endTwoFingers() {
    if (phase_ == Phase::Rotating) {
        target_.report(MapEventKind::RotateEnd, MapEventSource::MultiFinger, {});
    } else if (phase_ == Phase::ZoomingAndMoving) {
        target_.report(MapEventKind::MoveEnd, MapEventSource::MultiFinger, {});
    }
}

bool TouchGestures::nativeGesture(const QNativeGestureEvent& event) {
    const MapOptions& options = target_.options();
    if (!options.interactive) {
        return false;
    }
    const QPointF point = event.position();
    // Native events carry the change since the previous one, so each step builds on the current
    // camera, not on a stored start as in zoomAndMove.
    const MapCamera camera = target_.camera();
    switch (event.gestureType()) {
        case Qt::ZoomNativeGesture: {
            // The start is reported with the first real step; a begin event falls to the default
            // case and is not taken.
            if (!nativeMoving_) {
                nativeMoving_ = true;
                target_.gestureBegins();
                target_.report(MapEventKind::MoveStart, MapEventSource::MultiFinger, {});
            }
            // The value is a relative change of scale: 0.1 means 1.1 times as large, about 0.14
            // zoom levels.
            const double zoom = options.clampedZoom(camera.zoom() + std::log2(1.0 + event.value()));
            target_.moveByGesture(camera.zoomedAbout(zoom, point), MapEventKind::MoveStep,
                                  MapEventSource::MultiFinger);
            return true;
        }
        case Qt::RotateNativeGesture:
            if (!nativeRotating_) {
                nativeRotating_ = true;
                target_.gestureBegins();
                target_.report(MapEventKind::RotateStart, MapEventSource::MultiFinger, {});
            }
            // The touchpad counts counter-clockwise turns as positive.
            target_.moveByGesture(camera.withRotation(camera.rotation() - event.value()),
                                  MapEventKind::RotateStep, MapEventSource::MultiFinger);
            return true;
        case Qt::SmartZoomNativeGesture:
            pointer_.zoomInAt(point);
            return true;
        case Qt::EndNativeGesture:
            endNativeGesture();
            return true;
        default:
            return false;
    }
}

// One touchpad gesture may both zoom and turn, so both ends can be due. Clearing the flags lets
// the next gesture report its starts again.
void TouchGestures::endNativeGesture() {
    if (nativeRotating_) {
        target_.report(MapEventKind::RotateEnd, MapEventSource::MultiFinger, {});
    }
    if (nativeMoving_) {
        target_.report(MapEventKind::MoveEnd, MapEventSource::MultiFinger, {});
    }
    nativeMoving_ = false;
    nativeRotating_ = false;
}

}  // namespace tarnwell::mapview
