/*
 * Checks how the map view turns input into map events and camera changes, with gestures made in
 * the process by a GestureDriver. Most gestures are rows of one parameterised test: it copies the
 * camera, performs the row's gesture, compares the recorded kinds in order and hands both cameras
 * to the row's check. Double-click and hold times are shortened for these tests, and flings run on
 * a clock that is stepped by hand. Separate tests cover the tap delay, the exact hold of a dragged
 * position, the end of a fling, readiness and the limits on the camera.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "mapview/map_view.h"
#include "support/gesture_driver.h"
#include "support/map_event_recorder.h"
#include "support/stepped_frame_clock.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using testing::GestureDriver;
using testing::MapEventRecorder;
using testing::SteppedFrameClock;
using testing::touchScreen;

// Sets the shortened interval and also the wait after each parameterised gesture, which is twice
// as long: 240 ms. Raising it slows every row of the table.
constexpr int kTestDoubleClickMs = 120;
constexpr int kTestHoldMs = 250;

// Until the press held has been told a long press.
::testing::AssertionResult longPressed(const GestureDriver& driver) {
    // Looks through the whole list, so a long press recorded earlier would satisfy it too. The
    // button has to be held while this waits and released only afterwards.
    return tarnwell::testing::waitUntil(
        [&driver] {
            const std::vector<MapEvent>& events = driver.recorder->events;
            return std::any_of(events.begin(), events.end(), [](const MapEvent& event) {
                return event.kind == MapEventKind::LongPress;
            });
        },
        "the long press");
}

class MapViewInputTest : public ::testing::Test {
private:
    // Built before the test body runs and destroyed after it, so every driver made in a body lives
    // entirely within the shortened times.
    testing::ShortGestureTimes times_{kTestDoubleClickMs, kTestHoldMs};
};

struct GestureCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    std::string name;
    // False builds the driver's view with interaction turned off.
    bool interactive;
    std::function<void(GestureDriver&)> perform;
    // The expected kinds, each with its source in brackets. A run of like steps stands here once:
    // TouchpadPinch sends two zoom changes and lists one MoveStep.
    std::vector<std::string> kinds;
    // What the gesture did to the camera, checked against the camera before it.
    std::function<void(const MapCamera& before, const MapCamera& after)> check;
};

class MapViewGestureTest : public MapViewInputTest,
                           public ::testing::WithParamInterface<GestureCase> {};

TEST_P(MapViewGestureTest, GestureGivesItsEventsInOrder) {
    const GestureCase& gesture = GetParam();
    GestureDriver driver(gesture.interactive);
    // A copy, so it keeps the old state while the gesture changes the view's own camera.
    const MapCamera before = driver.view->camera();
    gesture.perform(driver);
    // Some events come from timers after the gesture has returned, as a tap does. Stopping at "at
    // least as many" lets surplus events through to the comparison below, which then shows both
    // lists.
    EXPECT_TRUE(tarnwell::testing::waitUntil(
        [&] { return driver.recorder->kinds().size() >= gesture.kinds.size(); },
        "the gesture's events"));
    // Beyond the double-click interval: time for a wrong waiting tap to arrive, which a slow
    // machine only hides, never fails by.
    QTest::qWait(kTestDoubleClickMs * 2);
    EXPECT_EQ(driver.recorder->kinds(), gesture.kinds);
    // A row with {} as its check has an empty function, and calling that would throw.
    if (gesture.check) {
        gesture.check(before, driver.view->camera());
    }
}

// Has to be the middle of the driver's view: the turning rows circle this point and expect the
// camera's centre to stay exactly where it was.
const QPointF kMiddle(400, 300);

// Degrees run clockwise, because screen y grows downwards: a radius of 200 gives (600, 300) at 0
// and (400, 500) at 90.
QPointF onCircle(double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180.0;
    return kMiddle + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Compares without tolerance, so even a rounding error from moving the camera there and back would
// fail.
void expectUnmoved(const MapCamera& before, const MapCamera& after) {
    EXPECT_EQ(before.center(), after.center());
    EXPECT_EQ(before.zoom(), after.zoom());
    EXPECT_EQ(before.rotation(), after.rotation());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, MapViewGestureTest,
    ::testing::Values(
        GestureCase{"Drag",
                    true,
                    [](GestureDriver& d) {
                        d.drag({100, 100}, {300, 200});
                    },
                    {"MoveStart(Drag)", "MoveStep(Drag)", "MoveEnd(Drag)"},
                    [](const MapCamera& before, const MapCamera& after) {
                        EXPECT_EQ(before.zoom(), after.zoom());
                        EXPECT_NE(before.center(), after.center());
                    }},
        GestureCase{"DragWithFling",
                    true,
                    [](GestureDriver& d) {
                        d.press({100, 100});
                        // The button comes up straight after the glide with no pause, which is
                        // what sets off the fling; runFling then carries it to its end.
                        d.glide({100, 100}, {400, 300});
                        d.release({400, 300});
                        d.runFling();
                    },
                    {"MoveStart(Drag)", "MoveStep(Drag)", "MoveEnd(Drag)", "FlingStart(Fling)",
                     "MoveStep(Fling)", "FlingEnd(Fling)"},
                    {}},
        GestureCase{"WheelStep",
                    true,
                    [](GestureDriver& d) {
                        // Qt reports one notch of an ordinary wheel as 120, worth half a zoom
                        // level here.
                        d.wheel({200, 150}, 120);
                    },
                    {"MoveStep(ScrollWheel)", "ScrollWheelZoom(ScrollWheel)"},
                    [](const MapCamera& before, const MapCamera& after) {
                        EXPECT_DOUBLE_EQ(after.zoom(), before.zoom() + 0.5);
                    }},
        GestureCase{
            "DoubleClick",
            true,
            [](GestureDriver& d) {
                // No Tap is expected: the first click is held back for the double-click interval,
                // and the second press arrives within it.
                d.press({200, 150});
                d.release({200, 150});
                d.secondPress({200, 150});
                d.release({200, 150});
            },
            {"DoubleTapZoomStart(DoubleTap)", "MoveStep(DoubleTap)", "DoubleTapZoomEnd(DoubleTap)"},
            [](const MapCamera& before, const MapCamera& after) {
                EXPECT_DOUBLE_EQ(after.zoom(), before.zoom() + 1.0);
                // The place that lay under the pointer has to lie there after the zoom too, so the
                // map is scaled about the click and not about its centre.
                const QPointF kept = after.screenPointFor(before.positionFor({200, 150}));
                EXPECT_NEAR(kept.x(), 200, 1e-6);
                EXPECT_NEAR(kept.y(), 150, 1e-6);
            }},
        GestureCase{
            "DoublePressAndDragDown",
            true,
            [](GestureDriver& d) {
                d.press({200, 150});
                d.release({200, 150});
                // The second press stays down, and that makes the glide zoom where a drag after a
                // single press would pan. 100 pixels down are worth half a level.
                d.secondPress({200, 150});
                d.glide({200, 150}, {200, 250});
                d.release({200, 250});
            },
            {"MoveStart(DoubleTapDrag)", "MoveStep(DoubleTapDrag)", "MoveEnd(DoubleTapDrag)"},
            [](const MapCamera& before, const MapCamera& after) {
                EXPECT_NEAR(after.zoom(), before.zoom() + 0.5, 1e-9);
            }},
        GestureCase{"Click",
                    true,
                    [](GestureDriver& d) {
                        d.press({200, 150});
                        d.release({200, 150});
                    },
                    {"Tap(None)"},
                    expectUnmoved},
        GestureCase{"RightClick",
                    true,
                    [](GestureDriver& d) {
                        d.press({200, 150}, Qt::RightButton);
                        d.release({200, 150});
                    },
                    {"SecondaryTap(None)"},
                    expectUnmoved},
        GestureCase{"PressAndHold",
                    true,
                    [](GestureDriver& d) {
                        d.press({200, 150});
                        // The wait comes while the button is still down. Releasing sooner would
                        // leave an ordinary click.
                        EXPECT_TRUE(longPressed(d));
                        d.release({200, 150});
                    },
                    {"LongPress(None)", "LongPressEnd(None)"},
                    expectUnmoved},
        GestureCase{"PressHoldAndDrag",
                    true,
                    [](GestureDriver& d) {
                        d.press({200, 150});
                        EXPECT_TRUE(longPressed(d));
                        // After the long press the same movement no longer pans, so the camera has
                        // to stay as it was. LongPressDragEnd closes the sequence, with no
                        // LongPressEnd.
                        d.glide({200, 150}, {300, 250});
                        d.release({300, 250});
                    },
                    {"LongPress(None)", "LongPressDragStart(None)", "LongPressDragStep(None)",
                     "LongPressDragEnd(None)"},
                    expectUnmoved},
        GestureCase{"Resize",
                    true,
                    [](GestureDriver& d) { d.view->resize(700, 500); },
                    {"NonRotatedSizeChange(None)"},
                    {}},
        GestureCase{
            "CtrlDragQuarterCircle",
            true,
            [](GestureDriver& d) {
                d.press(onCircle(200, 0), Qt::LeftButton, Qt::ControlModifier);
                // 18 moves of 5 degrees each, from (600, 300) round to (400, 500).
                for (int degrees = 5; degrees <= 90; degrees += 5) {
                    d.moveTo(onCircle(200, degrees));
                }
                d.release(onCircle(200, 90));
            },
            {"RotateStart(MultiFinger)", "RotateStep(MultiFinger)", "RotateEnd(MultiFinger)"},
            [](const MapCamera& before, const MapCamera& after) {
                // The full quarter turn has to arrive, so no part of the angle may be lost to a
                // threshold at the start of the drag.
                EXPECT_NEAR(after.rotation(), 90.0, 1e-6);
                EXPECT_EQ(before.center(), after.center());
            }},
        GestureCase{"OneFingerDragsLikeTheMouse",
                    true,
                    [](GestureDriver& d) {
                        d.oneFinger({100, 100}, {300, 200});
                    },
                    {"MoveStart(Drag)", "MoveStep(Drag)", "MoveEnd(Drag)"},
                    [](const MapCamera& before, const MapCamera& after) {
                        const QPointF kept = after.screenPointFor(before.positionFor({100, 100}));
                        EXPECT_NEAR(kept.x(), 300, 1e-6);
                        EXPECT_NEAR(kept.y(), 200, 1e-6);
                    }},
        GestureCase{
            "TwoFingersTurnPastTheRotationThreshold",
            true,
            [](GestureDriver& d) {
                // The fingers stay opposite each other, 300 pixels apart, so neither their
                // distance nor their midpoint changes and only the angle is left to act on. At t =
                // 1 they have gone from 180 and 0 degrees to 240 and 60.
                d.twoFingers(onCircle(150, 180), onCircle(150, 0), [](int finger, double t) {
                    return onCircle(150, (finger == 0 ? 180.0 : 0.0) + 60.0 * t);
                });
            },
            {"RotateStart(MultiFinger)", "RotateStep(MultiFinger)", "RotateEnd(MultiFinger)"},
            [](const MapCamera& before, const MapCamera& after) {
                // The fingers turn by 60 degrees, but asking for more than 30 leaves room for the
                // part used up before the threshold is passed.
                EXPECT_GT(after.rotation(), 30.0);
                EXPECT_EQ(before.zoom(), after.zoom());
                EXPECT_EQ(before.center(), after.center());
            }},
        GestureCase{"TwoFingersSpreadPastThePinchZoomThreshold",
                    true,
                    [](GestureDriver& d) {
                        // The fingers move apart along one line, from 100 to 400 pixels at t = 1.
                        // That is four times the distance, or two zoom levels by log2; the check
                        // asks only for more than half a level.
                        d.twoFingers(onCircle(50, 180), onCircle(50, 0), [](int finger, double t) {
                            return onCircle(50 + 150 * t, finger == 0 ? 180.0 : 0.0);
                        });
                    },
                    {"MoveStart(MultiFinger)", "MoveStep(MultiFinger)", "MoveEnd(MultiFinger)"},
                    [](const MapCamera& before, const MapCamera& after) {
                        EXPECT_GT(after.zoom(), before.zoom() + 0.5);
                        EXPECT_EQ(after.rotation(), 0.0);
                    }},
        GestureCase{
            "TwoFingersMovePastThePinchMoveThreshold",
            true,
            [](GestureDriver& d) {
                // Both fingers go down by 150 pixels at t = 1 and keep their 200 pixels of
                // distance, so there is nothing to zoom or turn by.
                d.twoFingers(onCircle(100, 180), onCircle(100, 0), [](int finger, double t) {
                    return onCircle(100, finger == 0 ? 180.0 : 0.0) + QPointF(0, 150 * t);
                });
            },
            {"MoveStart(MultiFinger)", "MoveStep(MultiFinger)", "MoveEnd(MultiFinger)"},
            [](const MapCamera& before, const MapCamera& after) {
                EXPECT_NEAR(after.zoom(), before.zoom(), 1e-9);
                EXPECT_EQ(after.rotation(), 0.0);
                // The map follows the fingers down the screen, which brings places further north
                // to its centre.
                EXPECT_GT(after.center().latitude, before.center().latitude);
            }},
        GestureCase{"TouchpadPinch",
                    true,
                    [](GestureDriver& d) {
                        d.touchpad(Qt::BeginNativeGesture, {200, 150}, 0);
                        // The value is added to a scale of 1, so each event multiplies the scale
                        // by 1.5. Two of them give 2.25 times, or 2 × log2(1.5), about 1.17
                        // levels.
                        d.touchpad(Qt::ZoomNativeGesture, {200, 150}, 0.5);
                        d.touchpad(Qt::ZoomNativeGesture, {200, 150}, 0.5);
                        d.touchpad(Qt::EndNativeGesture, {200, 150}, 0);
                    },
                    {"MoveStart(MultiFinger)", "MoveStep(MultiFinger)", "MoveEnd(MultiFinger)"},
                    [](const MapCamera& before, const MapCamera& after) {
                        EXPECT_NEAR(after.zoom(), before.zoom() + 2 * std::log2(1.5), 1e-9);
                        const QPointF kept = after.screenPointFor(before.positionFor({200, 150}));
                        EXPECT_NEAR(kept.x(), 200, 1e-6);
                        EXPECT_NEAR(kept.y(), 150, 1e-6);
                    }},
        GestureCase{
            "TouchpadTurn",
            true,
            [](GestureDriver& d) {
                d.touchpad(Qt::BeginNativeGesture, {200, 150}, 0);
                // The map turns against the sign of the gesture's value: two events of -15 leave a
                // rotation of +30.
                d.touchpad(Qt::RotateNativeGesture, {200, 150}, -15);
                d.touchpad(Qt::RotateNativeGesture, {200, 150}, -15);
                d.touchpad(Qt::EndNativeGesture, {200, 150}, 0);
            },
            {"RotateStart(MultiFinger)", "RotateStep(MultiFinger)", "RotateEnd(MultiFinger)"},
            [](const MapCamera& before, const MapCamera& after) {
                EXPECT_NEAR(after.rotation(), 30.0, 1e-9);
                EXPECT_EQ(before.zoom(), after.zoom());
            }},
        GestureCase{
            "TouchpadSmartZoom",
            true,
            [](GestureDriver& d) {
                // A single event without a begin or an end around it, yet it has to run the whole
                // zoom of a double tap, start and end included.
                d.touchpad(Qt::SmartZoomNativeGesture, {200, 150}, 1);
            },
            {"DoubleTapZoomStart(DoubleTap)", "MoveStep(DoubleTap)", "DoubleTapZoomEnd(DoubleTap)"},
            [](const MapCamera& before, const MapCamera& after) {
                EXPECT_DOUBLE_EQ(after.zoom(), before.zoom() + 1.0);
            }},
        GestureCase{"InteractionOffLetsOnlyTapsThrough",
                    false,
                    [](GestureDriver& d) {
                        // Goes through drag, wheel, Ctrl drag, pinch and spread, with one plain
                        // click and one right click among them. Just those two may be told, and
                        // the camera must not change.
                        d.drag({100, 100}, {300, 200});
                        d.wheel({200, 150}, 120);
                        d.press({200, 150}, Qt::LeftButton, Qt::ControlModifier);
                        d.glide({200, 150}, {300, 300});
                        d.release({300, 300});
                        d.press({200, 150});
                        d.release({200, 150});
                        // Pressed with no wait after the left click, whose Tap is still expected
                        // ahead of the SecondaryTap.
                        d.press({210, 150}, Qt::RightButton);
                        d.release({210, 150});
                        d.touchpad(Qt::ZoomNativeGesture, {200, 150}, 0.5);
                        d.twoFingers(onCircle(50, 180), onCircle(50, 0), [](int finger, double t) {
                            return onCircle(50 + 150 * t, finger == 0 ? 180.0 : 0.0);
                        });
                    },
                    {"Tap(None)", "SecondaryTap(None)"},
                    expectUnmoved}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST_F(MapViewInputTest, ATapWaitsForTheDoubleClickIntervalAndCarriesThePosition) {
    GestureDriver driver;
    const LatLng expected = driver.view->camera().positionFor({123, 456});
    driver.press({123, 456});
    driver.release({123, 456});
    // Checked right after the release, before the event loop is left to run for the interval: a
    // tap told at once would already be in the list.
    EXPECT_TRUE(driver.recorder->events.empty());
    ASSERT_TRUE(
        tarnwell::testing::waitUntil([&] { return !driver.recorder->events.empty(); }, "the tap"));
    ASSERT_EQ(driver.recorder->events.size(), 1u);
    EXPECT_EQ(driver.recorder->events.front().screenPoint, QPointF(123, 456));
    // Exact equality holds because the camera hasn't moved, so both positions come from the same
    // projection of the same point.
    EXPECT_EQ(driver.recorder->events.front().position, expected);
}

TEST_F(MapViewInputTest, ADragKeepsTheGrabbedPositionUnderThePointer) {
    GestureDriver driver;
    const LatLng grabbed = driver.view->camera().positionFor({100, 100});
    // The way is (413, 277), so its steps fall on uneven fractions of a pixel, and the tight
    // tolerance would show an error that added up from step to step.
    driver.drag({100, 100}, {513, 377});
    const QPointF now = driver.view->camera().screenPointFor(grabbed);
    EXPECT_NEAR(now.x(), 513, 1e-6);
    EXPECT_NEAR(now.y(), 377, 1e-6);
    // Compares with a list of the same length that is all true, so a single false flag fails.
    EXPECT_EQ(driver.recorder->gestureFlags,
              std::vector<bool>(driver.recorder->gestureFlags.size(), true));
}

TEST_F(MapViewInputTest, AFlingComesToRestWithinASecond) {
    GestureDriver driver;
    driver.press({100, 100});
    driver.glide({100, 100}, {400, 300});
    driver.release({400, 300});
    const MapCamera released = driver.view->camera();
    // Ten steps of 100 ms on the driver's clock make up the second; no real time has to pass.
    for (int ms = 0; ms < 1000; ms += 100) {
        driver.clock->advance(100);
    }
    // The camera was copied after the release, so this shows movement by the fling itself and not
    // by the drag before it.
    EXPECT_NE(driver.view->camera().center(), released.center());
    EXPECT_FALSE(driver.clock->running());
    EXPECT_EQ(driver.recorder->events.back().kind, MapEventKind::FlingEnd);
}

TEST(MapViewTest, IsReadyOnceAtItsFirstLayoutWithASize) {
    MapView view;
    QSignalSpy ready(&view, &MapView::mapReady);
    EXPECT_FALSE(view.isReady());
    // An empty size must not count as a layout, even once the widget is shown and its events are
    // processed.
    view.resize(0, 0);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.count(), 0);
    view.resize(320, 240);
    // The first real size makes the map ready. The second must only update the camera's size,
    // without another signal.
    view.resize(640, 480);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(view.isReady());
    EXPECT_EQ(view.camera().size(), QSizeF(640, 480));
}

TEST(MapViewTest, RefusesNonFiniteCamerasAndHoldsZoomWithinItsLimits) {
    // A centre that isn't finite is replaced as a whole by (0, 0), and the zoom, which is not
    // given, has to come out at the lower limit of 2.
    MapView view(MapOptions{.initialCenter = {NAN, 0.0}, .minZoom = 2, .maxZoom = 18});
    EXPECT_EQ(view.camera().center(), (LatLng{0.0, 0.0}));
    EXPECT_EQ(view.camera().zoom(), 2);
    view.resize(400, 300);
    view.show();
    const MapCamera before = view.camera();
    // Each with call gives a changed copy and leaves the const camera as it is, so all three
    // attempts start from the same valid state. A refused move returns false and changes nothing.
    EXPECT_FALSE(view.moveTo(before.withZoom(NAN)));
    EXPECT_FALSE(view.moveTo(before.withCenter({1.0, INFINITY})));
    EXPECT_FALSE(view.moveTo(before.withRotation(-INFINITY)));
    EXPECT_EQ(view.camera(), before);
    // A finite zoom out of range is not refused but brought to the nearest limit: 25 becomes 18
    // and -3 becomes 2, and moveTo returns true.
    EXPECT_TRUE(view.moveTo(before.withZoom(25)));
    EXPECT_EQ(view.camera().zoom(), 18);
    EXPECT_TRUE(view.moveTo(before.withZoom(-3)));
    EXPECT_EQ(view.camera().zoom(), 2);
}

}  // namespace
}  // namespace tarnwell::mapview
