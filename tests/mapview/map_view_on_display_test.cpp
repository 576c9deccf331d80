/*
 * Tests a map window that is really shown on a display, with mouse and key input sent by an
 * outside xdotool process. A test notes the camera or a projected position beforehand, sends its
 * gesture as a single command line, waits for the recorder to hold the expected events and then
 * compares positions or camera values. The wait can't be left out, because xdotool may end before
 * the window's event loop has taken in the input. Screenshots are taken along the way and don't
 * affect a result.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QtMath>
#include <cmath>

#include "mapview/map_view.h"
#include "support/graticule_layer.h"
#include "support/map_event_recorder.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using testing::MapEventRecorder;

// Runs xdotool with a bounded wait; the window takes in what it did once the event loop runs.
void xdotool(const QStringList& arguments) {
    // A failed ASSERT returns from this helper only; the calling test goes on and meets its own
    // wait for events.
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(tarnwell::testing::remainingTestWaitMs()))
        << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// A frameless 1280 × 720 map with a graticule at the top-left corner of a virtual display.
class MapViewOnDisplayTest : public ::testing::Test {
protected:
    MapViewOnDisplayTest()
        : view(MapOptions{.initialCenter = {-41.2865, 174.7762}, .initialZoom = 12}) {
        view.layers().add(std::make_unique<testing::GraticuleLayer>());
        view.setWindowFlag(Qt::FramelessWindowHint);
        view.setGeometry(0, 0, 1280, 720);
        view.show();
        // EXPECT rather than ASSERT, because a constructor can't contain the return that ASSERT
        // makes. Input sent before the window is exposed and drawn could miss it, so both waits
        // come before any test body.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, tarnwell::testing::remainingTestWaitMs()));
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(view));
    }

    // Until the map's last event ended a move, fling, zoom or turn.
    ::testing::AssertionResult movementEnds() const {
        return tarnwell::testing::waitUntil([this] { return recorder.movementEnded(); },
                                            "the map's movement to end");
    }

    // Gives one xdotool command with its arguments, to be joined with others into a longer line.
    // The point is rounded to whole pixels, so (886.2, 403.4) goes out as 886 403 for a window at
    // the origin; the tests therefore allow kept points to be 1 pixel off.
    QStringList at(QPointF local) const {
        const QPoint global = view.mapToGlobal(local.toPoint());
        return {QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y())};
    }

    void screenshot(const QString& name) const {
        const QString folder = QStringLiteral(TARNWELL_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        // The exit code is dropped, so a failing import command doesn't fail the test.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QString::number(view.winId()),
                           folder + QStringLiteral("/map_canvas_") + name + ".png"});
    }

    // Declared before the recorder, which is built from it and is therefore destroyed first.
    MapView view;
    MapEventRecorder recorder{view};
};

TEST_F(MapViewOnDisplayTest, ADragKeepsTheGrabbedPositionUnderThePointer) {
    screenshot(QStringLiteral("start"));
    const QPointF from(400, 300);
    const QPointF to(700, 450);
    const LatLng grabbed = view.camera().positionFor(from);
    QStringList steps = at(from);
    steps << QStringLiteral("mousedown") << QStringLiteral("1");
    // Six moves of (50, 25) each, the first to (450, 325) and the last to exactly (700, 450), with
    // pauses so that the pointer travels instead of jumping.
    for (int step = 1; step <= 6; ++step) {
        steps << at(from + (to - from) * step / 6.0) << QStringLiteral("sleep")
              << QStringLiteral("0.02");
    }
    // At rest before the release, so the map does not fling on.
    steps << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    xdotool(steps);
    ASSERT_TRUE(movementEnds());
    const QPointF now = view.camera().screenPointFor(grabbed);
    EXPECT_NEAR(now.x(), to.x(), 1.0);
    EXPECT_NEAR(now.y(), to.y(), 1.0);
    screenshot(QStringLiteral("dragged"));
}

TEST_F(MapViewOnDisplayTest, AWheelNotchZoomsHalfALevelAboutThePointer) {
    const QPointF point(300, 200);
    const MapCamera before = view.camera();
    const LatLng underPointer = before.positionFor(point);
    // Button 4 is the wheel turned up under X11, so the zoom goes from 12 to 12.5.
    xdotool(at(point) << QStringLiteral("click") << QStringLiteral("4"));
    ASSERT_TRUE(movementEnds());
    EXPECT_NEAR(view.camera().zoom(), before.zoom() + 0.5, 1e-9);
    const QPointF kept = view.camera().screenPointFor(underPointer);
    EXPECT_NEAR(kept.x(), point.x(), 1.0);
    EXPECT_NEAR(kept.y(), point.y(), 1.0);
}

TEST_F(MapViewOnDisplayTest, ADoubleClickZoomsInOneLevelAboutThePoint) {
    const QPointF point(900, 500);
    const MapCamera before = view.camera();
    const LatLng underPointer = before.positionFor(point);
    // The 60 ms between the clicks have to stay below the double-click interval, or the pair would
    // count as two single clicks.
    xdotool(at(point) << QStringLiteral("click") << QStringLiteral("--repeat")
                      << QStringLiteral("2") << QStringLiteral("--delay") << QStringLiteral("60")
                      << QStringLiteral("1"));
    ASSERT_TRUE(movementEnds());
    EXPECT_NEAR(view.camera().zoom(), before.zoom() + 1.0, 1e-9);
    const QPointF kept = view.camera().screenPointFor(underPointer);
    EXPECT_NEAR(kept.x(), point.x(), 1.0);
    EXPECT_NEAR(kept.y(), point.y(), 1.0);
    screenshot(QStringLiteral("zoomed"));
}

TEST_F(MapViewOnDisplayTest, AQuarterCircleOfCtrlDragTurnsTheMapNinetyDegrees) {
    const QPointF middle(640, 360);
    // Ctrl goes down before the button and up after it, so the whole drag is made with the key
    // held and no key stays down on the display afterwards.
    QStringList steps{QStringLiteral("keydown"), QStringLiteral("ctrl")};
    steps << at(middle + QPointF(250, 0)) << QStringLiteral("mousedown") << QStringLiteral("1");
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        // Screen y grows downwards, so growing angles run clockwise, here from (890, 360) to (640,
        // 610).
        const double angle = qDegreesToRadians(double(degrees));
        steps << at(middle + QPointF(250 * std::cos(angle), 250 * std::sin(angle)))
              << QStringLiteral("sleep") << QStringLiteral("0.02");
    }
    steps << QStringLiteral("mouseup") << QStringLiteral("1") << QStringLiteral("keyup")
          << QStringLiteral("ctrl");
    xdotool(steps);
    ASSERT_TRUE(movementEnds());
    // At a radius of 250 pixels, half a degree is about 2.2 pixels of travel, which leaves room
    // for the rounding of the steps.
    EXPECT_NEAR(view.camera().rotation(), 90.0, 0.5);
    screenshot(QStringLiteral("rotated"));
}

TEST_F(MapViewOnDisplayTest, AClickTapsTheClickedPosition) {
    const QPointF point(1000, 150);
    const LatLng expected = view.camera().positionFor(point);
    xdotool(at(point) << QStringLiteral("click") << QStringLiteral("1"));
    // A tap is told from a double tap only once the double-click interval is over.
    ASSERT_TRUE(
        tarnwell::testing::waitUntil([this] { return !recorder.events.empty(); }, "the tap"));
    ASSERT_EQ(recorder.kinds(), (std::vector<std::string>{"Tap(None)"}));
    // The point has whole coordinates, so at() loses nothing and an exact comparison holds.
    EXPECT_EQ(recorder.events.back().screenPoint, point);
    EXPECT_NEAR(recorder.events.back().position.latitude, expected.latitude, 1e-9);
    EXPECT_NEAR(recorder.events.back().position.longitude, expected.longitude, 1e-9);
}

}  // namespace
}  // namespace tarnwell::mapview
