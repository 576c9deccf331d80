/*
 * Paints markers and turns a pointer press into tap, long-press and drag events for the marker
 * under it. setMarkers() fills placed_, which runs parallel to markers_, and leaves the pixmaps to
 * the next paint(), where the pixel ratio is known. Input runs through phase_ and held_: a press
 * picks the marker, the hold timer and moves advance the phase, and a release or cancel returns it
 * to Idle. Handlers may call setMarkers() from inside an event, so phase_ is settled before fire()
 * runs them.
 */
#include "mapview/marker_layer.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPaintDevice>
#include <QStyleHints>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarnwell::mapview {
namespace {

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Screen y grows downwards, so this formula turns clockwise: (10, 0) by 90 degrees becomes (0,
// 10), from right of the anchor to below it.
QPointF turned(QPointF vector, double degreesClockwise) {
    const double angle = degreesClockwise * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {vector.x() * c - vector.y() * s, vector.x() * s + vector.y() * c};
}

// Rounded up because looks are rendered and cached in whole logical pixels: a 24.2 × 30 box asks
// for 25 × 30.
QSize pixmapBox(const Marker& marker) {
    const QSizeF box = marker.boxSize();
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

}  // namespace

MarkerLayer::MarkerLayer(std::vector<Marker> markers, QObject* parent) : MapLayer(parent) {
    holdTimer_.setSingleShot(true);
    connect(&holdTimer_, &QTimer::timeout, this, &MarkerLayer::holdFired);
    setMarkers(std::move(markers));
}

void MarkerLayer::setMarkers(std::vector<Marker> markers) {
    markers_ = std::move(markers);
    placed_.assign(markers_.size(), Placed{});
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        place(i);
    }
    pixmapsStale_ = true;
    // A press survives a new list as long as its index exists. With held_ at 3 and three new
    // markers it does not, so the rest of the press is ignored; the code that indexes
    // markers_[held_] during a press relies on this.
    if (phase_ != Phase::Idle && held_ >= markers_.size()) {
        holdTimer_.stop();
        phase_ = Phase::Ignored;
    }
    requestRepaint();
}

void MarkerLayer::place(std::size_t index) {
    Placed& placed = placed_[index];
    placed.usable = ScreenProjection::normalise(markers_[index].position, placed.normalised);
}

// Asks the cache for the pixmap of each marker with a non-empty box, between beginRound() and
// dropUnasked(). Dropping comes last, so a look still in use keeps its pixmap and one that left
// the list is released.
void MarkerLayer::lookUpPixmaps(qreal ratio) {
    pixmaps_.beginRound();
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const QSize box = pixmapBox(markers_[i]);
        placed_[i].pixmap =
            box.isEmpty() ? QPixmap() : pixmaps_.pixmapFor(markers_[i].look, box, ratio);
    }
    pixmaps_.dropUnasked();
    pixmapRatio_ = ratio;
    pixmapsStale_ = false;
}

// The vector from anchor to box centre turns with the map unless the marker is upright. A 20 × 30
// box at offset (-10, -30) has its centre at (0, -15) from the anchor; at a map rotation of 90
// degrees that becomes (15, 0).
QPointF MarkerLayer::boxCentre(std::size_t index, const ScreenProjection& projection,
                               double mapRotation) const {
    const Marker& marker = markers_[index];
    const QPointF anchor = projection.toScreen(placed_[index].normalised);
    const QPointF fromAnchor =
        marker.boxOffset()
        + QPointF(marker.boxSize().width() / 2.0, marker.boxSize().height() / 2.0);
    return anchor + (marker.upright ? fromAnchor : turned(fromAnchor, mapRotation));
}

// marker.rotation is in radians and the map's in degrees, so it is converted before the two are
// added; a rotation that is not finite counts as 0.
double MarkerLayer::drawnTurn(std::size_t index, double mapRotation) const {
    const Marker& marker = markers_[index];
    const double own = std::isfinite(marker.rotation) ? degrees(marker.rotation) : 0.0;
    return own + (marker.upright ? 0.0 : mapRotation);
}

void MarkerLayer::paint(QPainter& painter, const MapCamera& camera) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (pixmapsStale_ || ratio != pixmapRatio_) {
        lookUpPixmaps(ratio);
    }
    const ScreenProjection projection(camera);
    const QRectF view(QPointF(0, 0), camera.size());
    const QTransform base = painter.worldTransform();
    const double mapRotation = camera.rotation();
    int painted = 0;
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const Placed& placed = placed_[i];
        if (!placed.usable || placed.pixmap.isNull()) {
            continue;
        }
        const QSizeF box = markers_[i].boxSize();
        const double turn = drawnTurn(i, mapRotation);
        if (turn == 0.0) {
            const QPointF corner = projection.toScreen(placed.normalised) + markers_[i].boxOffset();
            if (!ScreenProjection::meet(QRectF(corner, box), view)) {
                continue;
            }
            painter.drawPixmap(corner, placed.pixmap);
        } else {
            const QPointF centre = boxCentre(i, projection, mapRotation);
            // Half the diagonal reaches the corners at whatever turn, so culling tests a square of
            // that reach: a 30 × 40 box gives 25, a square 50 a side.
            const double reach = std::hypot(box.width(), box.height()) / 2.0;
            if (!ScreenProjection::meet(
                    QRectF(centre - QPointF(reach, reach), QSizeF(2.0 * reach, 2.0 * reach)),
                    view)) {
                continue;
            }
            // Applied to a point, the steps run in reverse: turn about the origin, move to the
            // centre, then base, the transform the painter came with. Drawing from minus half the
            // box puts its middle at the origin; base is restored for the next marker.
            QTransform transform;
            transform.translate(centre.x(), centre.y());
            transform.rotate(turn);
            painter.setWorldTransform(transform * base);
            painter.drawPixmap(QPointF(-box.width() / 2.0, -box.height() / 2.0), placed.pixmap);
            painter.setWorldTransform(base);
        }
        ++painted;
    }
    lastPaintedCount_ = painted;
}

// Compares the distance from the box centre with half the hit area, edges included, so a hitSize
// of 40 × 40 reaches 20 pixels each way. The area is measured along the screen's axes, whatever
// turn the marker has.
bool MarkerLayer::hits(std::size_t index, QPointF point, const ScreenProjection& projection,
                       double mapRotation) const {
    const Marker& marker = markers_[index];
    if (!placed_[index].usable || !marker.handlers.takesInput()) {
        return false;
    }
    const QSizeF area = marker.hitSize.value_or(marker.boxSize());
    const QPointF offset = point - boxCentre(index, projection, mapRotation);
    return std::abs(offset.x()) <= area.width() / 2.0
           && std::abs(offset.y()) <= area.height() / 2.0;
}

bool MarkerLayer::pointerPressed(QPointF point, const MapCamera& camera) {
    const ScreenProjection projection(camera);
    // Backwards, so the marker painted last, on top, is tried first; the decrement inside the test
    // lets the unsigned index stop after 0.
    for (std::size_t i = markers_.size(); i-- > 0;) {
        if (hits(i, point, projection, camera.rotation())) {
            phase_ = Phase::Pressed;
            held_ = i;
            pressPoint_ = point;
            // Kept because holdFired() has no camera to work it out from.
            pressPosition_ = camera.positionFor(point);
            holdTimer_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
            return true;
        }
    }
    return false;
}

void MarkerLayer::holdFired() {
    if (phase_ != Phase::Pressed) {
        return;
    }
    const MarkerHandlers& handlers = markers_[held_].handlers;
    // A marker that only drags goes on waiting for a move or a tap.
    if (!handlers.onLongPress && !handlers.longPressDrags()) {
        return;
    }
    // Set before fire(): if the handler sets a shorter list, setMarkers() moves phase_ to Ignored,
    // and a later assignment would undo that.
    phase_ = Phase::LongPressed;
    fire(MarkerEventKind::LongPress, pressPoint_, pressPosition_);
}

void MarkerLayer::pointerMoved(QPointF point, const MapCamera& camera) {
    switch (phase_) {
        case Phase::Pressed:
        case Phase::LongPressed:
            if (QLineF(pressPoint_, point).length()
                >= QGuiApplication::styleHints()->startDragDistance()) {
                startDragging(point, camera);
            }
            return;
        case Phase::Dragging:
        case Phase::LongPressDragging:
            // Followed first, so the event goes out with the marker already at its new position.
            follow(point, camera);
            fire(phase_ == Phase::Dragging ? MarkerEventKind::DragUpdate
                                           : MarkerEventKind::LongPressDragUpdate,
                 point, camera.positionFor(point));
            return;
        default:
            return;
    }
}

void MarkerLayer::startDragging(QPointF point, const MapCamera& camera) {
    holdTimer_.stop();
    const MarkerHandlers& handlers = markers_[held_].handlers;
    const bool longPressed = phase_ == Phase::LongPressed;
    // Without a handler for this sort of drag the movement still uses up the press: no tap follows
    // on release.
    if (longPressed ? !handlers.longPressDrags() : !handlers.drags()) {
        phase_ = Phase::Ignored;
        return;
    }
    phase_ = longPressed ? Phase::LongPressDragging : Phase::Dragging;
    fire(longPressed ? MarkerEventKind::LongPressDragStart : MarkerEventKind::DragStart, point,
         camera.positionFor(point));
    // The start handler may have shortened the list, leaving held_ out of range for follow().
    if (phase_ != Phase::Ignored) {
        follow(point, camera);
    }
}

void MarkerLayer::follow(QPointF point, const MapCamera& camera) {
    markers_[held_].position = camera.positionFor(point);
    place(held_);
    requestRepaint();
}

void MarkerLayer::pointerReleased(QPointF point, const MapCamera& camera) {
    holdTimer_.stop();
    // Idle before the handler runs, so a list it sets is not checked against a press that is over.
    const Phase phase = std::exchange(phase_, Phase::Idle);
    if (phase == Phase::Pressed) {
        fire(MarkerEventKind::Tap, pressPoint_, pressPosition_);
    } else if (phase == Phase::Dragging) {
        fire(MarkerEventKind::DragEnd, point, camera.positionFor(point));
    } else if (phase == Phase::LongPressDragging) {
        fire(MarkerEventKind::LongPressDragEnd, point, camera.positionFor(point));
    }
}

void MarkerLayer::pointerCancelled() {
    holdTimer_.stop();
    const Phase phase = std::exchange(phase_, Phase::Idle);
    // The host hears the end of a drag, so that what it holds matches what is shown.
    if (phase == Phase::Dragging) {
        // A cancel brings no pointer position, so the press point and the marker's own last
        // position are sent.
        fire(MarkerEventKind::DragEnd, pressPoint_, markers_[held_].position);
    } else if (phase == Phase::LongPressDragging) {
        fire(MarkerEventKind::LongPressDragEnd, pressPoint_, markers_[held_].position);
    }
}

void MarkerLayer::fire(MarkerEventKind kind, QPointF point, LatLng position) {
    if (held_ >= markers_.size()) {
        return;
    }
    const MarkerHandlers& handlers = markers_[held_].handlers;
    const MarkerHandlers::Handler* handler = nullptr;
    switch (kind) {
        case MarkerEventKind::Tap:
            handler = &handlers.onTap;
            break;
        case MarkerEventKind::LongPress:
            handler = &handlers.onLongPress;
            break;
        case MarkerEventKind::DragStart:
            handler = &handlers.onDragStart;
            break;
        case MarkerEventKind::DragUpdate:
            handler = &handlers.onDragUpdate;
            break;
        case MarkerEventKind::DragEnd:
            handler = &handlers.onDragEnd;
            break;
        case MarkerEventKind::LongPressDragStart:
            handler = &handlers.onLongPressDragStart;
            break;
        case MarkerEventKind::LongPressDragUpdate:
            handler = &handlers.onLongPressDragUpdate;
            break;
        case MarkerEventKind::LongPressDragEnd:
            handler = &handlers.onLongPressDragEnd;
            break;
    }
    if (!*handler) {
        return;
    }
    // A copy: the handler may replace the list, and with it the handler itself.
    const MarkerHandlers::Handler call = *handler;
    call(MarkerEvent{.kind = kind,
                     .index = held_,
                     .marker = markers_[held_],
                     .position = position,
                     .screenPoint = point});
}

}  // namespace tarnwell::mapview
