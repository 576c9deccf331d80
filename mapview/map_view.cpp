/*
 * Joins Qt's events, the gesture recognisers, the layers and the camera. Input events go to mouse_
 * and touch_, which are given the view as their target. Cameras from gestures enter through
 * moveByGesture() and those of the program through moveTo(); both pass applyCamera(), then emit
 * positionChanged before mapEvent. A fling is a tween sampled on each clock frame and fed through
 * moveByGesture() too.
 */
#include "mapview/map_view.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include "mapview/timer_frame_clock.h"

namespace tarnwell::mapview {
namespace {

// A fling comes to rest within this time.
constexpr double kFlingDurationMs = 1000.0;
// A wheel notch is 120 eighths of a degree.
constexpr double kAngleDeltaPerNotch = 120.0;

MapCamera initialCamera(const MapOptions& options) {
    // One bad number drops all three: with a NaN rotation, the given centre and zoom are not used
    // either. The size stays empty until the first resize.
    if (!MapCamera::isFinite(options.initialCenter, options.initialZoom, options.initialRotation)) {
        qWarning() << "Map options refused: the initial camera has a number that is not finite";
        return {LatLng{}, options.lowestZoom(), 0.0, QSizeF()};
    }
    return {options.initialCenter, options.clampedZoom(options.initialZoom),
            options.initialRotation, QSizeF()};
}

}  // namespace

// Members are initialised in the order of their declaration: camera_ reads options_ and touch_
// takes mouse_, so each must stay declared after what it uses.
MapView::MapView(MapOptions options, QWidget* parent, std::unique_ptr<IFrameClock> clock)
    : QWidget(parent),
      options_(std::move(options)),
      camera_(initialCamera(options_)),
      clock_(clock ? std::move(clock) : std::make_unique<TimerFrameClock>()),
      mouse_(*this),
      touch_(*this, mouse_) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Promises Qt that each paint covers the whole widget, which the background fill in
    // paintEvent() does; pixels left out could show old content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    connect(&layers_, &MapLayer::repaintRequested, this, qOverload<>(&QWidget::update));
    connect(clock_.get(), &IFrameClock::frame, this, &MapView::flingFrame);
}

MapView::~MapView() = default;

bool MapView::moveTo(const MapCamera& camera) {
    if (!applyCamera(camera)) {
        return false;
    }
    // Sends camera_ and not the argument, whose zoom may have been clamped and whose size was
    // ignored.
    emit positionChanged(camera_, false);
    report(MapEventKind::MoveStep, MapEventSource::Controller, {});
    return true;
}

bool MapView::applyCamera(const MapCamera& camera) {
    // Clamping would not catch this: std::clamp hands a NaN back unchanged.
    if (!MapCamera::isFinite(camera.center(), camera.zoom(), camera.rotation())) {
        qWarning() << "Map camera refused: a number is not finite:" << camera;
        return false;
    }
    camera_ = MapCamera(camera.center(), options_.clampedZoom(camera.zoom()), camera.rotation(),
                        camera_.size());
    update();
    return true;
}

void MapView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    // Before the layers paint, so they draw for the right ratio. The stored ratio starts at 0, so
    // the first paint always tells them.
    followDevicePixelRatio();
    QPainter painter(this);
    painter.fillRect(rect(), options_.backgroundColor);
    if (camera_.hasSize()) {
        painter.setRenderHint(QPainter::Antialiasing);
        layers_.paint(painter, camera_);
    }
}

void MapView::followDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio != devicePixelRatio_) {
        devicePixelRatio_ = ratio;
        layers_.devicePixelRatioChanged(ratio);
    }
}

void MapView::resizeEvent(QResizeEvent* event) {
    const QSizeF size = event->size();
    const bool hadSize = camera_.hasSize();
    camera_ = camera_.withSize(size);
    // An empty size is stored but not announced. On the way back from it hadSize is false, so that
    // resize is not reported either.
    if (!camera_.hasSize()) {
        return;
    }
    if (!ready_) {
        // Set before the signal, so isReady() is already true in its handlers.
        ready_ = true;
        emit mapReady();
    } else if (hadSize && event->oldSize() != event->size()) {
        report(MapEventKind::NonRotatedSizeChange, MapEventSource::None, {});
    }
}

void MapView::mousePressEvent(QMouseEvent* event) {
    mouse_.press(event->position(), event->button(), event->modifiers());
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click; the gestures tell it from a first one themselves.
    mouse_.press(event->position(), event->button(), event->modifiers());
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    mouse_.move(event->position());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    mouse_.release(event->position(), event->button());
}

void MapView::wheelEvent(QWheelEvent* event) {
    // A full notch of 120 gives 1.0; a finer wheel that sends 30 gives 0.25.
    const double notches = event->angleDelta().y() / kAngleDeltaPerNotch;
    mouse_.wheel(event->position(), notches);
    event->accept();
}

bool MapView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // Qt sends the rest of a touch sequence only to a widget that accepted its beginning.
            event->accept();
            return touch_.touch(*static_cast<QTouchEvent*>(event));
        case QEvent::NativeGesture:
            if (touch_.nativeGesture(*static_cast<QNativeGestureEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        // No ratio is read here: the paint this schedules looks it up.
        case QEvent::ScreenChangeInternal:
            update();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void MapView::gestureBegins() {
    // Stopped first, so the fling's end is reported before the new gesture is announced.
    stopFling();
    emit userGestureStarted();
}

void MapView::moveByGesture(const MapCamera& camera, MapEventKind kind, MapEventSource source) {
    if (!applyCamera(camera)) {
        return;
    }
    emit positionChanged(camera_, true);
    report(kind, source, {});
}

void MapView::report(MapEventKind kind, MapEventSource source, QPointF screenPoint) {
    MapEvent mapEvent{.kind = kind, .source = source, .camera = camera_};
    // Other kinds leave point and position at their defaults, whatever point was passed.
    if (kind == MapEventKind::Tap || kind == MapEventKind::SecondaryTap
        || kind == MapEventKind::LongPress || kind == MapEventKind::LongPressEnd
        || kind == MapEventKind::LongPressDragStart || kind == MapEventKind::LongPressDragStep
        || kind == MapEventKind::LongPressDragEnd) {
        mapEvent.screenPoint = screenPoint;
        mapEvent.position = camera_.positionFor(screenPoint);
    }
    // The local variable hides the signal of the same name, hence `this->`.
    emit this->mapEvent(mapEvent);
}

// The velocity is in pixels per second. At 800 the map glides 400 pixels in the one second, and
// since the OutQuad curve starts at twice its average speed, it sets off at 800.
void MapView::fling(QPointF velocity) {
    // Slowing evenly to rest: the distance that keeps the release speed at the start.
    const QPointF distance = velocity * (kFlingDurationMs / 1000.0) / 2.0;
    const QPointF middle(camera_.size().width() / 2.0, camera_.size().height() / 2.0);
    // The position now in the middle ends up `distance` away from it, so the map's content travels
    // the way the pointer was going.
    const MapCamera target = camera_.withPositionAt(camera_.positionFor(middle), middle + distance);
    fling_.emplace(camera_, target);
    flingStartMs_ = clock_->nowMs();
    report(MapEventKind::FlingStart, MapEventSource::Fling, {});
    clock_->start();
}

bool MapView::offerPointer(QPointF point) {
    // Without a size there is no usable point of the view, and the layers are not asked.
    if (!camera_.hasSize() || !layers_.pointerPressed(point, camera_)) {
        return false;
    }
    // What a layer does with the pointer is no move of the map: a glide under it stops.
    stopFling();
    return true;
}

void MapView::takenPointerMoved(QPointF point) {
    layers_.pointerMoved(point, camera_);
}

void MapView::takenPointerReleased(QPointF point) {
    layers_.pointerReleased(point, camera_);
}

void MapView::takenPointerCancelled() {
    layers_.pointerCancelled();
}

void MapView::flingFrame() {
    if (!fling_) {
        return;
    }
    // Taken from the clock and not from a count of frames, so late frames do not lengthen the
    // glide. After 250 ms progress is 0.25, which the curve turns into 0.4375 of the way; the
    // clamp makes the last step land on the target.
    const double progress =
        std::clamp((clock_->nowMs() - flingStartMs_) / kFlingDurationMs, 0.0, 1.0);
    const MapCamera next = fling_->at(flingCurve_.valueForProgress(progress), camera_.size());
    moveByGesture(next, MapEventKind::MoveStep, MapEventSource::Fling);
    if (progress >= 1.0) {
        stopFling();
    }
}

void MapView::stopFling() {
    if (!fling_) {
        return;
    }
    // Emptied before the report, so a handler that leads back here returns at once and the end is
    // not reported twice.
    fling_.reset();
    clock_->stop();
    report(MapEventKind::FlingEnd, MapEventSource::Fling, {});
}

}  // namespace tarnwell::mapview
