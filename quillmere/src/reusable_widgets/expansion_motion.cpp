/*
 * Runs one animation forwards to open and backwards to close, so a reversal midway only flips the
 * direction. The expanded flag holds the target and changes at once, while the progress is read
 * from the animation's clock and follows behind. Listeners get the same signal for ticks and for
 * the end.
 */
#include "quillmere/src/reusable_widgets/expansion_motion.h"

#include <QPointF>

namespace quillmere {

namespace {

QEasingCurve cubic(QPointF first, QPointF second) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

}  // namespace

ExpansionMotion::ExpansionMotion(bool expanded, QObject* parent)
    : QObject(parent), animation_(new QVariantAnimation(this)), expanded_(expanded) {
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kDurationMs);
    if (expanded_) {
        // Moved before the signals are connected, so starting open reports no progress.
        animation_->setCurrentTime(kDurationMs);
    }
    connect(animation_, &QVariantAnimation::valueChanged, this, &ExpansionMotion::progressed);
    connect(animation_, &QVariantAnimation::finished, this, &ExpansionMotion::progressed);
}

void ExpansionMotion::setExpanded(bool expanded) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    animation_->setDirection(expanded ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (animation_->state() != QAbstractAnimation::Running) {
        // From rest the animation starts at the end it lies at.
        animation_->start();
    }
}

double ExpansionMotion::progress() const {
    // At 50 of the 200 ms the progress is 0.25.
    return static_cast<double>(animation_->currentTime()) / kDurationMs;
}

double ExpansionMotion::easeIn(double t) {
    // Built on the first call and shared by later ones.
    static const QEasingCurve curve = cubic(QPointF(0.42, 0.0), QPointF(1.0, 1.0));
    return curve.valueForProgress(t);
}

double ExpansionMotion::easeOut(double t) {
    static const QEasingCurve curve = cubic(QPointF(0.0, 0.0), QPointF(0.58, 1.0));
    return curve.valueForProgress(t);
}

}  // namespace quillmere
