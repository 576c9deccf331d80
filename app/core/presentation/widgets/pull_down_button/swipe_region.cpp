/*
 * Watches the left button's presses, moves and releases through an application-wide event filter
 * and turns them into swipe states for one view and its descendants. A press starts tracking, a
 * move past the slop starts the swipe, and the release ends both. Presses and moves still reach
 * the views, and only the release that ends a swipe is swallowed. Views find their region through
 * a property set on the widget it covers.
 */
#include "swipe_region.h"

#include <QApplication>
#include <QInputDevice>
#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

namespace tarnwell {

namespace {

constexpr double kMouseSlop = 2;
constexpr double kTouchSlop = 18;
const char* const kRegionProperty = "tarnwellSwipeRegion";

double slopOf(const QMouseEvent* event) {
    const QInputDevice* device = event->device();
    const bool touch = device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
    return touch ? kTouchSlop : kMouseSlop;
}

}  // namespace

SwipeRegion::SwipeRegion(QWidget* region) : QObject(region), region_(region) {
    region->setProperty(kRegionProperty, QVariant::fromValue<QObject*>(this));
    // A filter on the region alone would miss events sent to its child widgets; one on the
    // application sees them all, and covers() picks out those that belong here.
    qApp->installEventFilter(this);
}

SwipeRegion::~SwipeRegion() {
    qApp->removeEventFilter(this);
}

SwipeRegion* SwipeRegion::maybeOf(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        // The property holds a plain QObject pointer, so a widget without it yields null and the
        // walk goes on to the parent.
        if (auto* region =
                qobject_cast<SwipeRegion*>(at->property(kRegionProperty).value<QObject*>())) {
            return region;
        }
    }
    return nullptr;
}

bool SwipeRegion::covers(QObject* watched) const {
    auto* view = qobject_cast<QWidget*>(watched);
    return region_ != nullptr && view != nullptr
           && (view == region_ || region_->isAncestorOf(view));
}

bool SwipeRegion::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease) {
        return false;
    }
    if (!covers(watched)) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        tracking_ = true;
        swiping_ = false;
        pressedAt_ = mouse->globalPosition();
        // The press passes through, because it may still turn out to be an ordinary tap.
        return false;
    }
    if (type == QEvent::MouseMove) {
        return handleMove(mouse);
    }
    if (mouse->button() != Qt::LeftButton || !tracking_) {
        return false;
    }
    tracking_ = false;
    if (!swiping_) {
        return false;
    }
    // Cleared before the state changes, so listeners to changed() already see swiping() as false.
    swiping_ = false;
    setState(SwipeCompleteState{});
    return true;
}

bool SwipeRegion::handleMove(QMouseEvent* event) {
    if (!tracking_ || !(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    // The distance is a straight line from the press, and a move of exactly the slop is not
    // enough. With a mouse, (1, 1) is about 1.41 and stays a tap, while (2, 1) is about 2.24 and
    // starts a swipe. Once swiping, moving back near the start does not end it.
    if (!swiping_ && QLineF(pressedAt_, event->globalPosition()).length() <= slopOf(event)) {
        return false;
    }
    if (!swiping_) {
        swiping_ = true;
        // Comes before the first position is announced, so taps are cancelled before any listener
        // reacts to the swipe.
        emit started();
    }
    setState(SwipeInProcessState{event->globalPosition()});
    return false;
}

void SwipeRegion::setState(SwipeState state) {
    // The end of a swipe is one shared value: a second end in a row tells nobody.
    if (std::holds_alternative<SwipeCompleteState>(state)
        && std::holds_alternative<SwipeCompleteState>(state_)) {
        return;
    }
    state_ = std::move(state);
    emit changed();
}

}  // namespace tarnwell
