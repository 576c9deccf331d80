/*
 * Supplies the easing curves for the menu's movements and the progress values derived from them,
 * as functions that keep no state.
 */
#include "menu_animation.h"

#include <QPointF>
#include <algorithm>

namespace tarnwell {

namespace {

QEasingCurve cubic(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

}  // namespace

QEasingCurve MenuAnimation::forwardCurve() {
    return cubic(0.075, 0.82, 0.4, 1.065);
}

QEasingCurve MenuAnimation::reverseCurve() {
    return cubic(0.42, 0, 1, 1);
}

QEasingCurve MenuAnimation::containerCurve() {
    return cubic(0.4, 0, 0.2, 1);
}

double MenuAnimation::clamped(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double MenuAnimation::shadowProgress(double clampedValue) {
    // A value of 0.5 gives (0.5 - 0.333) / 0.667 = 0.25; below one third the quotient is negative,
    // and the clamp holds it at 0.
    return std::clamp((clampedValue - 1.0 / 3.0) / (2.0 / 3.0), 0.0, 1.0);
}

}  // namespace tarnwell
