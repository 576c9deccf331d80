/*
 * Checks which input a marker takes for itself and which goes on to the map beneath. The fixture
 * places markers by screen points of an untouched camera, and their handlers write down what they
 * are told; the driver then presses, holds and drags. Tests compare those notes with the marker's
 * stored position, the camera and the map's own recorder, which has to stay empty when a marker
 * has taken the gesture. The last test shows that a polygon, unlike a marker, lets a drag through.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "support/gesture_driver.h"
#include "support/overlay_fixtures.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using testing::GestureDriver;

constexpr int kDoubleClickMs = 120;
constexpr int kHoldMs = 250;

const char* nameOf(MarkerEventKind kind) {
    switch (kind) {
        case MarkerEventKind::Tap:
            return "Tap";
        case MarkerEventKind::LongPress:
            return "LongPress";
        case MarkerEventKind::DragStart:
            return "DragStart";
        case MarkerEventKind::DragUpdate:
            return "DragUpdate";
        case MarkerEventKind::DragEnd:
            return "DragEnd";
        case MarkerEventKind::LongPressDragStart:
            return "LongPressDragStart";
        case MarkerEventKind::LongPressDragUpdate:
            return "LongPressDragUpdate";
        case MarkerEventKind::LongPressDragEnd:
            return "LongPressDragEnd";
    }
    // Reached only by a value that is none of the enumerators, since every case above returns.
    return "?";
}

// A map view with a layer of markers whose events are written down, runs of updates once.
class MarkerInputTest : public ::testing::Test {
protected:
    MarkerHandlers recording(bool drags = true) {
        // Captures the fixture, and each handler gets its own copy, so all of them write to the
        // same two lists.
        const auto note = [this](const MarkerEvent& event) {
            const std::string name = nameOf(event.kind);
            // Only a repeated update is folded: nine DragUpdate events in a row leave one name,
            // while two taps in a row leave two. The events list below keeps every one.
            if (kinds.empty() || kinds.back() != name || name.find("Update") == std::string::npos) {
                kinds.push_back(name);
            }
            events.push_back(event);
        };
        MarkerHandlers handlers{.onTap = note, .onLongPress = note};
        if (drags) {
            handlers.onDragStart = note;
            handlers.onDragUpdate = note;
            handlers.onDragEnd = note;
            handlers.onLongPressDragStart = note;
            handlers.onLongPressDragUpdate = note;
            handlers.onLongPressDragEnd = note;
        }
        return handlers;
    }

    // Until a marker has been told a long press.
    ::testing::AssertionResult longPressed() const {
        return tarnwell::testing::waitUntil(
            [this] { return std::find(kinds.begin(), kinds.end(), "LongPress") != kinds.end(); },
            "the marker's long press");
    }

    // A marker standing on the view's centre, and the middle of its box.
    MarkerLayer* addMarkers(std::vector<Marker> markers) {
        // The view's layers take ownership. The plain pointer is read before the move, because
        // owned is null afterwards, and it is good only as long as the view keeps the layer.
        auto owned = std::make_unique<MarkerLayer>(std::move(markers));
        MarkerLayer* layer = owned.get();
        driver.view->layers().add(std::move(owned));
        return layer;
    }

    // Declared before the driver, so the short times are in place when its view is built.
    testing::ShortGestureTimes times{kDoubleClickMs, kHoldMs};
    GestureDriver driver;
    const QPointF centre{400, 300};
    std::vector<std::string> kinds;
    std::vector<MarkerEvent> events;
};

TEST_F(MarkerInputTest, APressOnADraggableMarkerDragsItAndNotTheMap) {
    const LatLng start = driver.view->camera().positionFor(centre);
    MarkerLayer* layer = addMarkers({Marker{.position = start, .handlers = recording()}});
    const MapCamera before = driver.view->camera();
    // The press is 21 pixels above the marker's position, inside the box that stands on it.
    driver.drag(centre + QPointF(0, -21), centre + QPointF(150, 80));

    EXPECT_EQ(driver.view->camera(), before);
    EXPECT_EQ(kinds, (std::vector<std::string>{"DragStart", "DragUpdate", "DragEnd"}));
    // The expected position is the one under the pointer at the drop, (550, 380). The 21 pixels
    // between the press and the marker's position are not carried along.
    const LatLng dropped = before.positionFor(centre + QPointF(150, 80));
    EXPECT_NEAR(layer->markers().front().position.latitude, dropped.latitude, 1e-9);
    EXPECT_NEAR(layer->markers().front().position.longitude, dropped.longitude, 1e-9);
    EXPECT_NEAR(events.back().position.longitude, dropped.longitude, 1e-9);
    EXPECT_EQ(events.back().index, 0U);
    // The message is evaluated only on failure, when the list has a first element to show.
    EXPECT_TRUE(driver.recorder->kinds().empty()) << driver.recorder->kinds().front();
}

TEST_F(MarkerInputTest, APressBesideTheMarkerOrOnOneWithoutHandlersPansTheMap) {
    const LatLng start = driver.view->camera().positionFor(centre);
    const LatLng elsewhere = driver.view->camera().positionFor({200, 300});
    addMarkers({Marker{.position = start, .handlers = recording()}, Marker{.position = elsewhere}});
    for (const QPointF from : {centre + QPointF(40, -21), QPointF(200, 279)}) {
        // Taken afresh for each press, because the drag before it has already moved the map.
        const MapCamera before = driver.view->camera();
        driver.drag(from, from + QPointF(100, 50));
        const QPointF moved = driver.view->camera().screenPointFor(before.positionFor(from));
        EXPECT_NEAR(moved.x(), from.x() + 100, 1.0);
        EXPECT_NEAR(moved.y(), from.y() + 50, 1.0);
    }
    EXPECT_TRUE(kinds.empty());
}

TEST_F(MarkerInputTest, TheTopmostMarkerInItsOwnHitBoxTakesTapsAndLongPresses) {
    const LatLng start = driver.view->camera().positionFor(centre);
    std::vector<MarkerEvent> lower;
    addMarkers({
        Marker{.position = start,
               .handlers = {.onTap =
                                [&](const MarkerEvent& event) {
                                    lower.push_back(event);
                                }}},
        Marker{.position = start,
               .size = {10, 10},
               .anchor = MarkerAnchor::Center,
               .hitSize = QSizeF(24, 24),
               .handlers = recording()},
    });
    // Inside the top marker's 24 × 24 hit box though outside its 10 × 10 box.
    driver.press(centre + QPointF(10, 10));
    driver.release(centre + QPointF(10, 10));
    driver.press(centre + QPointF(-11, 0));
    // Waits with the button down; a release before the hold time would give a second Tap instead
    // of the LongPress.
    EXPECT_TRUE(longPressed());
    driver.release(centre + QPointF(-11, 0));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Tap", "LongPress"}));
    EXPECT_EQ(events.front().index, 1U);
    // The event carries the place that was pressed, 10 pixels off in both directions, and not the
    // marker's own position.
    EXPECT_NEAR(events.front().position.latitude,
                driver.view->camera().positionFor(centre + QPointF(10, 10)).latitude, 1e-9);

    // Outside the small hit box, the marker beneath has its turn.
    driver.press(centre + QPointF(0, -30));
    driver.release(centre + QPointF(0, -30));
    // There is no wait before this check: a marker's tap is told on release, unlike a tap of the
    // map, which waits for the double-click interval.
    EXPECT_EQ(lower.size(), 1U);
    // Beyond the double-click interval: time for a wrong tap of the map to arrive, which a slow
    // machine only hides, never fails by.
    QTest::qWait(kDoubleClickMs * 2);
    EXPECT_TRUE(driver.recorder->kinds().empty());
}

TEST_F(MarkerInputTest, AMoveAfterALongPressIsALongPressDrag) {
    const LatLng start = driver.view->camera().positionFor(centre);
    MarkerLayer* layer = addMarkers({Marker{.position = start, .handlers = recording()}});
    driver.press(centre + QPointF(0, -20));
    EXPECT_TRUE(longPressed());
    // The button is still down from the long press, and that alone makes this movement a
    // LongPressDrag and not a plain drag.
    driver.glide(centre + QPointF(0, -20), centre + QPointF(-90, 40));
    driver.release(centre + QPointF(-90, 40));
    EXPECT_EQ(kinds, (std::vector<std::string>{"LongPress", "LongPressDragStart",
                                               "LongPressDragUpdate", "LongPressDragEnd"}));
    EXPECT_NEAR(layer->markers().front().position.longitude,
                driver.view->camera().positionFor(centre + QPointF(-90, 40)).longitude, 1e-9);
}

TEST_F(MarkerInputTest, AHandlerMayReplaceTheMarkersWhileOneIsDragged) {
    const LatLng start = driver.view->camera().positionFor(centre);
    // Captured by reference in the handler below, which has to exist before the layer does. It is
    // set before the first input, so no update meets the null.
    MarkerLayer* layer = nullptr;
    int updates = 0;
    // As the geometry editor does: every update rebuilds the list from its own state.
    MarkerHandlers handlers = recording();
    // The recording handler has to be copied out before it is overwritten; calling it through
    // handlers would make the new handler call itself.
    const auto note = handlers.onDragUpdate;
    handlers.onDragUpdate = [&, note](const MarkerEvent& event) {
        note(event);
        ++updates;
        // A copy of the list, which carries the handlers along, so the rebuilt marker can go on
        // being dragged.
        std::vector<Marker> rebuilt = layer->markers();
        rebuilt.front().position = event.position;
        // Replaces the marker while its own handler is still running. The layer therefore can't
        // rely on the old marker after the call, and the drag has to carry on with the new one.
        layer->setMarkers(std::move(rebuilt));
    };
    layer = addMarkers({Marker{.position = start, .handlers = handlers}});
    driver.drag(centre + QPointF(0, -21), centre + QPointF(120, 0));
    // The first step past the slop starts the drag; the other nine update it.
    EXPECT_EQ(updates, 9);
    EXPECT_EQ(kinds.back(), "DragEnd");
    EXPECT_NEAR(layer->markers().front().position.longitude,
                driver.view->camera().positionFor(centre + QPointF(120, 0)).longitude, 1e-9);
}

TEST_F(MarkerInputTest, ShapeLayersTakeNoInput) {
    // A copy from before the drag, used to lay out the polygon and to find the old centre again at
    // the end.
    const MapCamera camera = driver.view->camera();
    driver.view->layers().add(std::make_unique<PolygonLayer>(std::vector<Polygon>{
        Polygon{.outer = {camera.positionFor({300, 200}), camera.positionFor({500, 200}),
                          camera.positionFor({500, 400}), camera.positionFor({300, 400})},
                .fill = Qt::red}}));
    // The press is in the middle of the 200 × 200 pixel square, so a layer that took input would
    // stop the pan. As it doesn't, the old centre moves from x = 400 to 460.
    driver.drag(centre, centre + QPointF(60, 0));
    EXPECT_NEAR(driver.view->camera().screenPointFor(camera.center()).x(), 460, 1.0);
}

}  // namespace
}  // namespace tarnwell::mapview
