/*
 * Runs camera moves as entries in a list, driven by a frame clock. animateTo and fitCamera work
 * out a target and hand it to start(), which stores a tween, a start time and a promise, and
 * returns a task that waits on that promise. On a clock tick frame() steps the listed moves, then
 * settles and erases those that reached their target; jumpTo bypasses the list and moves the view
 * directly. A gesture, the view's destruction and dispose() go through cancelAll(), which settles
 * what is left and stops the clock.
 */
#include "mapview/animated_map_controller.h"

#include <QCoroFuture>
#include <QDebug>
#include <QFuture>
#include <algorithm>
#include <vector>

#include "mapview/timer_frame_clock.h"

namespace tarnwell::mapview {
namespace {

// The future is taken by value, so the coroutine keeps it for as long as it waits.
[[nodiscard]] QCoro::Task<MoveOutcome> outcomeOf(QFuture<MoveOutcome> future) {
    const MoveOutcome outcome = co_await future;
    co_return outcome;
}

[[nodiscard]] QCoro::Task<MoveOutcome> settledAs(MoveOutcome outcome) {
    return outcomeOf(QtFuture::makeReadyFuture(outcome));
}

}  // namespace

QEasingCurve AnimatedMapController::standardCurve() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The spline starts at (0, 0) by itself; the last point, (1, 1), ends it at full progress.
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

AnimatedMapController::AnimatedMapController(MapView* view, std::unique_ptr<IFrameClock> clock,
                                             int durationMs, QEasingCurve curve, QObject* parent)
    : QObject(parent),
      view_(view),
      clock_(clock ? std::move(clock) : std::make_unique<TimerFrameClock>()),
      durationMs_(durationMs),
      curve_(std::move(curve)) {
    connect(clock_.get(), &IFrameClock::frame, this, &AnimatedMapController::frame);
    watch();
}

bool AnimatedMapController::attach(MapView* view) {
    if (view == nullptr || view_ || disposed_) {
        return false;
    }
    view_ = view;
    watch();
    return true;
}

void AnimatedMapController::watch() {
    if (view_) {
        connect(view_, &MapView::userGestureStarted, this, &AnimatedMapController::cancelAll);
        // cancelAll does not touch the view, so it may run while the view is being destroyed.
        connect(view_, &QObject::destroyed, this, &AnimatedMapController::cancelAll);
    }
}

AnimatedMapController::~AnimatedMapController() {
    // Gives the waiting tasks a result; a promise destroyed unfinished would leave outcomeOf none
    // to read.
    cancelAll();
}

std::optional<MapCamera> AnimatedMapController::camera() const {
    if (!view_ || disposed_) {
        return std::nullopt;
    }
    return view_->camera();
}

std::optional<LatLng> AnimatedMapController::positionFor(QPointF screenPoint) const {
    const std::optional<MapCamera> current = camera();
    if (!current || !current->hasSize()) {
        return std::nullopt;
    }
    return current->positionFor(screenPoint);
}

std::optional<MapCamera> AnimatedMapController::targetOf(LatLng center, std::optional<double> zoom,
                                                         std::optional<double> rotation) const {
    const std::optional<MapCamera> current = camera();
    if (!current) {
        return std::nullopt;
    }
    const double targetZoom = zoom.value_or(current->zoom());
    const double targetRotation = rotation.value_or(current->rotation());
    if (!MapCamera::isFinite(center, targetZoom, targetRotation)) {
        qWarning() << "Camera move refused: a number is not finite:" << center << targetZoom
                   << targetRotation;
        return std::nullopt;
    }
    // view_ is set here, since camera() returned a value.
    const MapOptions& options = view_->options();
    return MapCamera(center, options.clampedZoom(targetZoom), targetRotation, current->size());
}

QCoro::Task<MoveOutcome> AnimatedMapController::jumpTo(LatLng center, std::optional<double> zoom,
                                                       std::optional<double> rotation) {
    const std::optional<MapCamera> target = targetOf(center, zoom, rotation);
    // Running moves are not cancelled, so the next frame of one sets the camera again.
    if (!target || !view_->moveTo(*target)) {
        return settledAs(MoveOutcome::Cancelled);
    }
    return settledAs(MoveOutcome::Finished);
}

QCoro::Task<MoveOutcome> AnimatedMapController::animateTo(LatLng center, std::optional<double> zoom,
                                                          std::optional<double> rotation,
                                                          std::optional<int> durationMs) {
    const std::optional<MapCamera> target = targetOf(center, zoom, rotation);
    if (!target) {
        return settledAs(MoveOutcome::Cancelled);
    }
    return start(*target, durationMs.value_or(durationMs_));
}

QCoro::Task<MoveOutcome> AnimatedMapController::fitCamera(const CameraFit& fit,
                                                          std::optional<int> durationMs) {
    const std::optional<MapCamera> current = camera();
    if (!current) {
        return settledAs(MoveOutcome::Cancelled);
    }
    if (!current->hasSize()) {
        return settledAs(MoveOutcome::Finished);
    }
    const std::optional<MapCamera> fitted = fit.fit(*current);
    if (!fitted) {
        return settledAs(MoveOutcome::Cancelled);
    }
    // Passing through animateTo also clamps the fitted zoom to the view's options.
    return animateTo(fitted->center(), fitted->zoom(), fitted->rotation(), durationMs);
}

QCoro::Task<MoveOutcome> AnimatedMapController::start(const MapCamera& target, int durationMs) {
    // The tween begins at the camera as it is now, even midway through another move. A negative
    // duration counts as 0.
    Move& move = moves_.emplace_back(Move{nextMoveId_++,
                                          CameraTween(view_->camera(), target),
                                          clock_->nowMs(),
                                          std::max(durationMs, 0),
                                          {}});
    move.promise.start();
    // Taken before frame() below, which may settle and erase the move and leave the reference
    // dangling.
    QFuture<MoveOutcome> future = move.promise.future();
    clock_->start();
    // A move without duration reaches its target before start() returns; this extra frame steps
    // the other running moves too.
    if (move.durationMs == 0) {
        frame();
    }
    return outcomeOf(std::move(future));
}

void AnimatedMapController::frame() {
    const qint64 now = clock_->nowMs();
    // A copy of the ids, so a move started by a signal during this pass is not stepped by it.
    std::vector<quint64> order;
    for (const Move& move : moves_) {
        order.push_back(move.id);
    }
    // In start order, so that of overlapping moves the latest sets the frame. The view's signals
    // may start, cancel or dispose moves meanwhile, so each is looked up again.
    for (const quint64 id : order) {
        if (!view_) {
            cancelAll();
            return;
        }
        const auto byId = [id](const Move& move) {
            return move.id == id;
        };
        const auto found = std::find_if(moves_.begin(), moves_.end(), byId);
        if (found == moves_.end() || !step(*found, now)) {
            continue;
        }
        // If the move was cancelled while the view moved, it is already settled and must not be
        // settled twice.
        const auto reached = std::find_if(moves_.begin(), moves_.end(), byId);
        if (reached != moves_.end()) {
            settle(*reached, MoveOutcome::Finished);
            moves_.erase(reached);
        }
    }
    if (moves_.empty()) {
        clock_->stop();
    }
}

bool AnimatedMapController::step(Move& move, qint64 now) {
    // A 500 ms move started at 1000 has progress 0.5 at 1250; at 1600 the quotient 1.2 is clamped
    // to 1. A zero duration skips the division.
    const double progress =
        move.durationMs == 0
            ? 1.0
            : std::clamp(static_cast<double>(now - move.startMs) / move.durationMs, 0.0, 1.0);
    const double eased = progress >= 1.0 ? 1.0 : curve_.valueForProgress(progress);
    // The size is read on each step, so a view resized during the move is followed.
    view_->moveTo(move.tween.at(eased, view_->camera().size()));
    // Uses the local value, because move may have been erased by a signal from moveTo.
    return progress >= 1.0;
}

void AnimatedMapController::cancelAll() {
    for (Move& move : moves_) {
        settle(move, MoveOutcome::Cancelled);
    }
    moves_.clear();
    clock_->stop();
}

void AnimatedMapController::settle(Move& move, MoveOutcome outcome) {
    // The result goes in before finish(), as a finished future accepts none.
    move.promise.addResult(outcome);
    move.promise.finish();
}

void AnimatedMapController::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the moves are cancelled, so from here on camera() gives none, attach() refuses
    // and new moves end Cancelled.
    disposed_ = true;
    cancelAll();
    if (view_) {
        disconnect(view_, nullptr, this, nullptr);
    }
    view_.clear();
}

}  // namespace tarnwell::mapview
