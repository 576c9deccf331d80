/*
 * Plays mouse, wheel, touch and touchpad input into a real map view and lets a test step the time
 * its frame clock reports. Mouse calls form a sequence: press() or secondPress() notes the held
 * button, moveTo() and release() report it, and release() clears it. Touch calls are whole
 * gestures from first contact to lift. The rest before a release passes in real time, not on the
 * stepped clock. A second type changes Qt's application-wide gesture intervals and puts them back
 * at the end of its scope.
 */
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <memory>

#include "mapview/map_view.h"
#include "support/map_event_recorder.h"
#include "support/stepped_frame_clock.h"

namespace tarnwell::mapview::testing {

// Created once and shared, so that all drivers in a process send touches from the same device.
inline QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A shown 800 × 600 map view at zoom 10 on a stepped clock, and input sent to it as Qt events.
class GestureDriver {
public:
    explicit GestureDriver(bool interactive = true) {
        auto ownedClock = std::make_unique<SteppedFrameClock>();
        // Ownership of the clock moves to the view below, so the plain pointer is taken first; use
        // it only while the view lives.
        clock = ownedClock.get();
        view = std::make_unique<MapView>(
            MapOptions{
                .initialCenter = {-41.0, 174.0}, .initialZoom = 10, .interactive = interactive},
            nullptr, std::move(ownedClock));
        view->resize(800, 600);
        view->show();
        // Connected after the view is shown, so events sent while it is set up are not recorded.
        recorder = std::make_unique<MapEventRecorder>(*view);
    }

    void mouse(QEvent::Type type, QPointF point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Qt's button state holds what is still down after the event, so a release reports none.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, view->mapToGlobal(point), button, held, modifiers);
        QApplication::sendEvent(view.get(), &event);
    }
    void press(QPointF point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, point, button, modifiers);
        held_ = button;
    }
    // Qt sends a double click in place of the second press, so a full double click is press,
    // release, secondPress, release.
    void secondPress(QPointF point) {
        mouse(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        held_ = Qt::LeftButton;
    }
    void moveTo(QPointF point) {
        QMouseEvent event(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, held_,
                          Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
    void release(QPointF point) {
        mouse(QEvent::MouseButtonRelease, point, held_);
        held_ = Qt::NoButton;
    }
    // Moves in even steps from `from` to `to`.
    void glide(QPointF from, QPointF to, int steps = 10) {
        // Starts one step in, since the press already stands at `from`: 0 to 100 in 10 steps sends
        // 10, 20 and so on up to 100.
        for (int step = 1; step <= steps; ++step) {
            moveTo(from + (to - from) * step / steps);
        }
    }
    void drag(QPointF from, QPointF to) {
        press(from);
        glide(from, to);
        // At rest before the release, so that the map does not fling on; a slow machine only
        // rests it longer.
        QTest::qWait(150);
        release(to);
    }
    void wheel(QPointF point, int angleDelta) {
        QWheelEvent event(point, view->mapToGlobal(point), QPoint(), QPoint(0, angleDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &event);
    }
    // Two fingers, moved together in even steps between the given start and end points.
    void twoFingers(QPointF firstFrom, QPointF secondFrom,
                    const std::function<QPointF(int, double)>& at) {
        // The touch sequence is sent when the temporary dies at the end of the statement, so both
        // fingers arrive in one event.
        QTest::touchEvent(view.get(), touchScreen())
            .press(0, firstFrom.toPoint(), view.get())
            .press(1, secondFrom.toPoint(), view.get());
        QCoreApplication::processEvents();
        // `at` takes the finger, 0 or 1, and the fraction done, from 0.05 to 1. It is not asked
        // for 0, so its path must set out from the points pressed above or the first move jumps.
        for (int step = 1; step <= 20; ++step) {
            QTest::touchEvent(view.get(), touchScreen())
                .move(0, at(0, step / 20.0).toPoint(), view.get())
                .move(1, at(1, step / 20.0).toPoint(), view.get());
            QCoreApplication::processEvents();
        }
        QTest::touchEvent(view.get(), touchScreen())
            .release(0, at(0, 1.0).toPoint(), view.get())
            .release(1, at(1, 1.0).toPoint(), view.get());
        QCoreApplication::processEvents();
    }
    void touchpad(Qt::NativeGestureType type, QPointF point, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, point, point,
                                  view->mapToGlobal(point), value, QPointF());
        QApplication::sendEvent(view.get(), &event);
    }
    // One finger down, moved in even steps, at rest, and up.
    void oneFinger(QPointF from, QPointF to) {
        QTest::touchEvent(view.get(), touchScreen()).press(0, from.toPoint(), view.get());
        for (int step = 1; step <= 10; ++step) {
            QTest::touchEvent(view.get(), touchScreen())
                .move(0, (from + (to - from) * step / 10.0).toPoint(), view.get());
        }
        // At rest before the release, as oneFinger promises; a slow machine only rests longer.
        QTest::qWait(150);
        QTest::touchEvent(view.get(), touchScreen()).release(0, to.toPoint(), view.get());
        QCoreApplication::processEvents();
    }
    void runFling() {
        // 23 frames of 50 ms, 1150 ms in all. Once the clock is stopped, further steps move the
        // time but emit no frame.
        for (int ms = 0; ms <= 1100; ms += 50) {
            clock->advance(50);
        }
    }

    std::unique_ptr<MapView> view;
    SteppedFrameClock* clock = nullptr;
    std::unique_ptr<MapEventRecorder> recorder;

private:
    Qt::MouseButton held_ = Qt::NoButton;
};

// Double-click and press-and-hold intervals of its own while it lives, so that tests wait less.
class ShortGestureTimes {
public:
    // The old intervals are read in the initialisers, before the body overwrites them; hints_ is
    // declared first and so is ready for the other two.
    ShortGestureTimes(int doubleClickMs, int holdMs)
        : hints_(QGuiApplication::styleHints()),
          doubleClickMs_(hints_->mouseDoubleClickInterval()),
          holdMs_(hints_->mousePressAndHoldInterval()) {
        hints_->setMouseDoubleClickInterval(doubleClickMs);
        hints_->setMousePressAndHoldInterval(holdMs);
    }
    ~ShortGestureTimes() {
        hints_->setMouseDoubleClickInterval(doubleClickMs_);
        hints_->setMousePressAndHoldInterval(holdMs_);
    }
    ShortGestureTimes(const ShortGestureTimes&) = delete;
    ShortGestureTimes& operator=(const ShortGestureTimes&) = delete;

private:
    QStyleHints* hints_;
    int doubleClickMs_;
    int holdMs_;
};

}  // namespace tarnwell::mapview::testing
