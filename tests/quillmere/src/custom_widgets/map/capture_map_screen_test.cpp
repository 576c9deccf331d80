// The map capture screen on the window's page host: its start, its bar, its map and its
// closing, with the engine's device services faked and real taps on the map.
#include "quillmere/src/custom_widgets/map/capture_map_screen.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <cmath>

#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/capture_position_source.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/geometry_selection_button.h"
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/close_all_pages.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

namespace mv = tarnwell::mapview;

// The two places lie about 4.4 degrees of latitude apart, so a camera that stayed put cannot pass
// for one that moved.
const Position kHere{.latitude = -41.2865, .longitude = 174.7762};
const Position kElsewhere{.latitude = -36.8485, .longitude = 174.7633};
// The registry key under which the page finds its stored answer and saves the new one.
const QString kCaptureSite = QStringLiteral("site");

// Opens real capture pages in the fixture's window and offers two ways to draw: tapMap sends mouse
// events through the map widget, while tapEditor hands the point straight to the geometry editor.
// Results are read from the editor, the camera or the registry.
class CaptureMapScreenTest : public ElementFixture {
protected:
    void SetUp() override {
        FormsEngine::create(FormsEngineSettings{});
        // The colours are static state that would outlast a test, so each one starts from a reset.
        MapQuestionColors::reset();
        // Pages start at kHere unless a test takes this position away before it opens one.
        services_.geolocation->lastKnown = kHere;
        // The points tapped in the tests have to lie inside this size, and the window must be
        // shown for the isVisible checks to mean anything.
        window->resize(390, 844);
        window->show();
    }
    // Closes whatever a test left open while the fixture's window and fakes still exist.
    void TearDown() override { closeAllPages(window.get()); }

    PageHost* host() { return PageHost::of(window.get()); }

    // The page pushed and waited for until its map is ready (or, with waitForMap false, until
    // it has asked for its position).
    QPointer<CaptureMapScreen> open(PlotterOption plotPoint, PlotterOption plotLine,
                                    PlotterOption plotPolygon, bool waitForMap = true) {
        auto* screen = new CaptureMapScreen(RegistryField(kCaptureSite, *registry), plotPoint,
                                            plotLine, plotPolygon, contextFor());
        host()->push(screen);
        // The host may delete the page at any time after the push. A QPointer turns null when that
        // happens, and the tests use this to see that a page has closed.
        QPointer<CaptureMapScreen> kept(screen);
        if (waitForMap) {
            // EXPECT and not ASSERT, because ASSERT can only be used in functions that return
            // void. The lambda tests the pointer first, as the page may go while events are being
            // processed.
            EXPECT_TRUE(QTest::qWaitFor([kept] { return kept && kept->mapReady(); },
                                        tarnwell::testing::remainingTestWaitMs()));
        }
        return kept;
    }
    // Writes the answer as raw text, so it can also plant one that does not parse. Call it before
    // open for the page to start from it.
    void store(const char* feature) {
        registry->setValue(kCaptureSite, QString::fromUtf8(feature));
    }
    // Gives an empty string when nothing is stored or when the geometry or its type is missing, so
    // a comparison fails cleanly instead of dereferencing null.
    QString storedType() const {
        // Kept in a variable because the text pointer below points into it.
        const Value value = stored(kCaptureSite);
        const QString* text = value.asText();
        if (!text) {
            return {};
        }
        const ValueMap feature = Serialiser::deSerializeData(*text);
        const Value geometry = feature.value(QStringLiteral("geometry"));
        const Value type =
            geometry.asMap() ? geometry.asMap()->value(QStringLiteral("type")) : Value();
        return type.asText() ? *type.asText() : QString();
    }
    // A real tap: press and release, once the map has told it from a double click.
    static void tapMap(CaptureMapScreen& screen, QPoint point) {
        int taps = 0;
        // Declared after the counter and so destroyed before it, which cuts the connection before
        // the captured reference can dangle.
        QObject counting;
        // Connected before the click so that the tap cannot be missed.
        QObject::connect(screen.mapView(), &mv::MapView::mapEvent, &counting,
                         [&taps](const mv::MapEvent& event) {
                             taps += event.kind == mv::MapEventKind::Tap ? 1 : 0;
                         });
        QTest::mouseClick(screen.mapView(), Qt::LeftButton, {}, point);
        EXPECT_TRUE(tarnwell::testing::waitUntil([&taps] { return taps > 0; }, "the map's tap"));
    }
    // Skips the mouse and the wait for a double click. The position comes from the current camera,
    // so offset and position agree as they would for a real tap.
    static void tapEditor(CaptureMapScreen& screen, QPointF offset) {
        screen.geometryEditor().onTap(offset, screen.mapView()->camera().positionFor(offset));
    }
    // Until the camera has moved to the latitude at the zoom.
    static ::testing::AssertionResult cameraReaches(const CaptureMapScreen& screen, double latitude,
                                                    double zoom) {
        // The move takes time, so the camera is polled until latitude and zoom both match; either
        // of them alone could match on the way.
        return tarnwell::testing::waitUntil(
            [&] {
                const mv::MapCamera& camera = screen.mapView()->camera();
                return std::abs(camera.center().latitude - latitude) < 1e-6
                       && std::abs(camera.zoom() - zoom) < 1e-6;
            },
            "the camera's move");
    }
    AlertDialogCard* dialog() {
        // Takes the last dialog in the host's list, and gives null when there is none or when it
        // is not an alert card.
        const std::vector<QWidget*> shown = host()->dialogs();
        return shown.empty() ? nullptr : qobject_cast<AlertDialogCard*>(shown.back());
    }
    static void press(AlertDialogCard& card, const QString& label) {
        for (QPushButton* button : card.actionButtons()) {
            if (button->text() == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                // Returns right after the click, which may close the card, so its buttons are not
                // touched again.
                return;
            }
        }
        // Marks the test as failed without ending it; the expectations that follow still run.
        ADD_FAILURE() << "no button " << label.toStdString();
    }

    // The fakes that answer for location and permission. Tests set their answers before the page
    // or button that asks for them.
    FakeDeviceServices services_;
};

TEST_F(CaptureMapScreenTest, TheOfferedKindsGiveTheStartingMode) {
    using P = PlotterOption;
    using G = GeometryType;
    // A lone kind is itself the starting mode. Where a polygon kind is offered beside another, the
    // mode is multipolygon, even if the polygon was single; multipoint with linestring starts as
    // multipoint, and so does a page with nothing offered.
    const struct {
        P point, line, polygon;
        std::vector<G> kinds;
        G mode;
    } cases[] = {
        {P::single, P::notAvailable, P::notAvailable, {G::point}, G::point},
        {P::multiple, P::notAvailable, P::notAvailable, {G::multipoint}, G::multipoint},
        {P::notAvailable, P::single, P::notAvailable, {G::linestring}, G::linestring},
        {P::notAvailable, P::notAvailable, P::single, {G::polygon}, G::polygon},
        {P::single, P::notAvailable, P::single, {G::point, G::polygon}, G::multipolygon},
        {P::multiple, P::single, P::notAvailable, {G::multipoint, G::linestring}, G::multipoint},
        {P::notAvailable,
         P::multiple,
         P::multiple,
         {G::multilinestring, G::multipolygon},
         G::multipolygon},
        {P::notAvailable, P::notAvailable, P::notAvailable, {}, G::multipoint},
    };
    for (const auto& c : cases) {
        // The kinds come in the order point, line, polygon whatever the options, and the
        // selector's buttons are indexed by that order further down.
        const std::vector<G> kinds = CaptureMapScreen::offeredKinds(c.point, c.line, c.polygon);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(CaptureMapScreen::startingMode(kinds), c.mode);
    }
}

TEST_F(CaptureMapScreenTest, AStoredTypeWinsAndAStoredLineOpensUnderConstruction) {
    // The answer is a line although the page below offers only polygons, so the mode can only have
    // come from the stored type.
    store(R"({"type":"Feature","geometry":{"type":"linestring",)"
          R"("coordinates":[[174.77,-41.28],[174.78,-41.29]]},"properties":{}})");
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::notAvailable, PlotterOption::notAvailable, PlotterOption::single);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->geometryEditor().geometryType(), GeometryType::linestring);
    // The two stored vertices are loaded as the shape being drawn and not as a finished polyline,
    // so they can be edited further.
    EXPECT_EQ(screen->geometryEditor().currentPoints().size(), 2u);
    EXPECT_TRUE(screen->geometryEditor().polylines().empty());
    // Vertices and the midpoint are shown on the map.
    EXPECT_EQ(screen->geometryEditor().edit().size(), 3u);
}

TEST_F(CaptureMapScreenTest, TheBarFollowsTheEditorAndCancelAsksOnlyAfterChanges) {
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::notAvailable, PlotterOption::multiple, PlotterOption::notAvailable);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->undoButton()->hasAction());
    EXPECT_TRUE(screen->undoButton()->assetPath().endsWith("undo_disabled.svg"));
    EXPECT_FALSE(screen->redoButton()->hasAction());
    EXPECT_FALSE(screen->deleteButton()->hasAction());
    EXPECT_FALSE(screen->doneButton()->isEnabled());

    // A real tap has to pass through the map to the editor; the bar's buttons are then checked
    // without any call to refresh them.
    tapMap(*screen, {120, 300});
    ASSERT_EQ(screen->geometryEditor().currentPoints().size(), 1u);
    EXPECT_TRUE(screen->undoButton()->hasAction());
    EXPECT_TRUE(screen->deleteButton()->hasAction());
    EXPECT_FALSE(screen->doneButton()->isEnabled()) << "one vertex of a line";
    // The second vertex makes the line complete, and only then can Done be pressed.
    tapMap(*screen, {260, 420});
    EXPECT_TRUE(screen->doneButton()->isEnabled());

    QTest::mouseClick(screen->undoButton(), Qt::LeftButton);
    EXPECT_EQ(screen->geometryEditor().currentPoints().size(), 1u);
    EXPECT_TRUE(screen->redoButton()->hasAction());
    // Two taps take two undos; the first left one vertex and already filled the redo list.
    QTest::mouseClick(screen->undoButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->geometryEditor().currentPoints().empty());

    // Nothing is drawn, but the redo list holds the taps: asked first.
    QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(dialog()->titleLabel()->text(), QStringLiteral("Discard changes?"));
    EXPECT_EQ(dialog()->contentLabel()->text(),
              QStringLiteral("Are you sure you want to discard changes?"));
    press(*dialog(), QStringLiteral("Cancel"));
    // Lets pending events run first, so a page that was wrongly closing would be gone by the next
    // check.
    deliverEvents();
    EXPECT_TRUE(screen);
    EXPECT_EQ(host()->topPage(), screen.data());

    QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    press(*dialog(), QStringLiteral("Discard"));
    // The pointer turns null only once the page is deleted, which happens some time after the
    // press, hence the wait.
    EXPECT_TRUE(
        QTest::qWaitFor([screen] { return !screen; }, tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(stored(kCaptureSite).isNull()) << "discarding saves nothing";
}

TEST_F(CaptureMapScreenTest, CancelAndBackWithoutChangesCloseAtOnce) {
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::single, PlotterOption::notAvailable, PlotterOption::notAvailable);
    QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([screen] { return !screen; }, tarnwell::testing::remainingTestWaitMs()));
    // The page went without asking, since there was nothing to lose.
    EXPECT_EQ(dialog(), nullptr);

    screen = open(PlotterOption::single, PlotterOption::notAvailable, PlotterOption::notAvailable);
    // The page takes charge of its own leaving: the host gets false and must not remove it, while
    // Escape reaches the page's own way out and closes it.
    EXPECT_FALSE(host()->maybePop()) << "the host's own pop is refused";
    QTest::keyClick(host(), Qt::Key_Escape);
    EXPECT_TRUE(
        QTest::qWaitFor([screen] { return !screen; }, tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(CaptureMapScreenTest, DoneStoresEachGeometryTypeAndCloses) {
    using P = PlotterOption;
    const struct {
        P point, line, polygon;
        int taps;
        const char* type;
        // The expected length of the coordinates list for point, multipoint and linestring. For a
        // point that is the two numbers of one pair, even after two taps. The polygon cases check
        // their ring instead, and a multilinestring always counts one line here.
        std::size_t firstShapeLength;
    } cases[] = {
        {P::single, P::notAvailable, P::notAvailable, 2, "point", 2},
        {P::multiple, P::notAvailable, P::notAvailable, 2, "multipoint", 2},
        {P::notAvailable, P::single, P::notAvailable, 3, "linestring", 3},
        {P::notAvailable, P::multiple, P::notAvailable, 2, "multilinestring", 2},
        {P::notAvailable, P::notAvailable, P::single, 3, "polygon", 1},
        {P::single, P::notAvailable, P::single, 3, "multipolygon", 1},
    };
    // The three offsets do not lie on one line, so three taps enclose a real triangle.
    const QPointF offsets[] = {{100, 300}, {280, 320}, {200, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Clears the answer of the case before; a stored type wins over the offered kinds, so the
        // page would otherwise open in the previous mode.
        registry->setValue(kCaptureSite, Value());
        QPointer<CaptureMapScreen> screen = open(c.point, c.line, c.polygon);
        ASSERT_TRUE(screen);
        for (int i = 0; i < c.taps; ++i) {
            tapEditor(*screen, offsets[i]);
        }
        ASSERT_TRUE(screen->doneButton()->isEnabled());
        QTest::mouseClick(screen->doneButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen; },
                                    tarnwell::testing::remainingTestWaitMs()));
        EXPECT_EQ(storedType(), QString::fromLatin1(c.type));
        const ValueMap feature = Serialiser::deSerializeData(*stored(kCaptureSite).asText());
        // The list is copied out so that it does not depend on the lifetime of the values it was
        // reached through.
        const ValueList coordinates =
            *feature.value("geometry").asMap()->value("coordinates").asList();
        ASSERT_FALSE(coordinates.empty());
        // Three tapped corners are stored as four points, with the first repeated at the end. A
        // multipolygon wraps its polygons in one more list, so the rings are taken from its first
        // entry.
        if (QByteArray(c.type).contains("polygon")) {
            // One ring, stored closed.
            const ValueList& rings =
                QByteArray(c.type) == "polygon" ? coordinates : *coordinates.front().asList();
            const ValueList& ring = *rings.front().asList();
            EXPECT_EQ(ring.size(), 4u);
            EXPECT_EQ(ring.front(), ring.back());
        } else if (QByteArray(c.type) == "point") {
            EXPECT_EQ(coordinates.size(), c.firstShapeLength) << "one [longitude, latitude] pair";
        } else {
            // Two taps on a multilinestring make one line of two points, so the outer list has a
            // single entry; the other types list their points directly.
            EXPECT_EQ(coordinates.size(),
                      QByteArray(c.type) == "multilinestring" ? 1u : c.firstShapeLength);
        }
    }
}

TEST_F(CaptureMapScreenTest, TheSelectorSwitchesKindsAndTheLoneButtonLeavesTheMode) {
    // Two kinds are offered, so button 0 is the point and button 1 the polygon, and the page
    // starts on the polygon.
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::single, PlotterOption::notAvailable, PlotterOption::single);
    ASSERT_EQ(screen->selectionButtons().size(), 2u);
    EXPECT_EQ(screen->geometryEditor().geometryType(), GeometryType::multipolygon);
    EXPECT_TRUE(screen->selectionButtons()[1]->selected());
    EXPECT_TRUE(screen->selectionButtons()[1]->shownIcon().name().endsWith("_selected"));
    tapEditor(*screen, {100, 300});
    QTest::mouseClick(screen->selectionButtons()[0], Qt::LeftButton);
    // The point button selects multipoint although a single point was offered, in line with the
    // starting mode when several kinds share the page.
    EXPECT_EQ(screen->geometryEditor().geometryType(), GeometryType::multipoint);
    EXPECT_TRUE(screen->selectionButtons()[0]->selected());
    EXPECT_FALSE(screen->selectionButtons()[1]->selected());
    EXPECT_EQ(screen->geometryEditor().currentPoints().size(), 1u) << "the vertex carries over";
    // One entry for the tap and one for the switch of kind.
    EXPECT_EQ(screen->geometryEditor().undoStack().size(), 2u) << "and the history";
    host()->pop(screen);

    screen =
        open(PlotterOption::notAvailable, PlotterOption::multiple, PlotterOption::notAvailable);
    ASSERT_EQ(screen->selectionButtons().size(), 1u);
    // The address is compared because a replaced editor could look the same from its type alone.
    GeometryEditor* before = &screen->geometryEditor();
    QTest::mouseClick(screen->selectionButtons()[0], Qt::LeftButton);
    EXPECT_EQ(&screen->geometryEditor(), before);
    EXPECT_EQ(screen->geometryEditor().geometryType(), GeometryType::multilinestring);
    host()->pop(screen);

    // With no kind offered, points are drawn and the selector stays empty.
    screen =
        open(PlotterOption::notAvailable, PlotterOption::notAvailable, PlotterOption::notAvailable);
    EXPECT_TRUE(screen->selectionButtons().empty());
    EXPECT_FALSE(screen->shapeSelector()->isVisible());
    // Two taps leave two points, which shows that drawing goes on in multipoint mode without a
    // selector.
    tapMap(*screen, {150, 300});
    tapMap(*screen, {250, 400});
    EXPECT_EQ(screen->geometryEditor().currentPoints().size(), 2u);
}

TEST_F(CaptureMapScreenTest, TheLocationButtonMovesTheCameraToTheCurrentPosition) {
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::multiple, PlotterOption::notAvailable, PlotterOption::notAvailable);
    // Waits out the opening move to the last known position, so the move after the button press is
    // measured from a settled camera.
    EXPECT_TRUE(cameraReaches(*screen, kHere.latitude, CaptureMapScreen::kPositionZoom));
    EXPECT_NEAR(screen->mapView()->camera().zoom(), CaptureMapScreen::kPositionZoom, 1e-6);
    EXPECT_NEAR(screen->mapView()->camera().center().latitude, kHere.latitude, 1e-6);
    ASSERT_TRUE(screen->locationButton()->isVisible());
    // Set only now, so that the new place can come from nowhere but the request made by the
    // button.
    services_.geolocation->currentAnswer = kElsewhere;
    QTest::mouseClick(screen->locationButton(), Qt::LeftButton);
    EXPECT_TRUE(cameraReaches(*screen, kElsewhere.latitude, CaptureMapScreen::kPositionZoom));
    EXPECT_NEAR(screen->mapView()->camera().center().latitude, kElsewhere.latitude, 1e-6);
    EXPECT_NEAR(screen->mapView()->camera().center().longitude, kElsewhere.longitude, 1e-6);
    EXPECT_NEAR(screen->mapView()->camera().zoom(), CaptureMapScreen::kPositionZoom, 1e-6);
    // The new position is kept by the page as well as by its position source, not just used to
    // move the camera.
    EXPECT_EQ(screen->currentPosition(), kElsewhere);
    ASSERT_TRUE(screen->positionSource()->lastKnownPosition());
    EXPECT_EQ(screen->positionSource()->lastKnownPosition()->position.latitude,
              kElsewhere.latitude);
}

TEST_F(CaptureMapScreenTest, WithoutALastKnownPositionItFallsBackStepByStep) {
    // Must be arranged before the page opens, as it asks for its position while opening.
    services_.permissions->refused = true;
    services_.geolocation->lastKnown.reset();
    services_.geolocation->currentAnswer = kElsewhere;
    QPointer<CaptureMapScreen> screen =
        open(PlotterOption::multiple, PlotterOption::notAvailable, PlotterOption::notAvailable);
    EXPECT_EQ(services_.geolocation->lastKnownRequests, 1) << "asked despite the refusal";
    // Exactly one entry: the current position was requested once, with the page's own time limit.
    EXPECT_EQ(services_.geolocation->currentTimeLimits,
              std::vector<std::chrono::milliseconds>{CaptureMapScreen::kCurrentPositionTimeLimit});
    EXPECT_EQ(screen->currentPosition(), kElsewhere);
    host()->pop(screen);

    // No position at all: the stored answer's place.
    services_.geolocation->currentAnswer.reset();
    // GeoJSON puts longitude first, so the latitude the camera must reach is the second number,
    // -45.87.
    store(R"({"type":"Feature","geometry":{"type":"point","coordinates":[170.5,-45.87]}})");
    screen =
        open(PlotterOption::multiple, PlotterOption::notAvailable, PlotterOption::notAvailable);
    EXPECT_TRUE(cameraReaches(*screen, -45.87, CaptureMapScreen::kPositionZoom));
    // The place of the stored answer only steers the camera; it is not passed off as the device's
    // position.
    EXPECT_FALSE(screen->currentPosition());
    EXPECT_NEAR(screen->mapView()->camera().center().latitude, -45.87, 1e-6);
    EXPECT_NEAR(screen->mapView()->camera().zoom(), CaptureMapScreen::kPositionZoom, 1e-6);
    host()->pop(screen);

    // Nor an answer: the whole world, to pan from.
    registry->setValue(kCaptureSite, Value());
    screen =
        open(PlotterOption::multiple, PlotterOption::notAvailable, PlotterOption::notAvailable);
    EXPECT_TRUE(screen->mapShown());
    EXPECT_NEAR(screen->mapView()->camera().zoom(), CaptureMapScreen::kWorldZoom, 1e-6);
    // The page must stay usable without any position, so a tap still has to draw.
    tapMap(*screen, {200, 400});
    EXPECT_EQ(screen->geometryEditor().currentPoints().size(), 1u);
}

TEST_F(CaptureMapScreenTest, AStoredAnswerThatDoesNotReadOpensThePageEmptyAndIsKept) {
    // Three different failures: text that is not JSON, JSON that is not a single feature, and a
    // feature whose geometry type is not known.
    for (const char* text : {"not json", R"({"type":"FeatureCollection","features":[]})",
                             R"({"type":"Feature","geometry":{"type":"unknown"}})"}) {
        SCOPED_TRACE(text);
        store(text);
        QPointer<CaptureMapScreen> screen =
            open(PlotterOption::notAvailable, PlotterOption::notAvailable, PlotterOption::single);
        EXPECT_FALSE(screen->mapItem());
        // With no readable type to follow, the mode falls back to the one kind offered.
        EXPECT_EQ(screen->geometryEditor().geometryType(), GeometryType::polygon);
        // The unreadable answer does not count as a change, so cancelling closes the page without
        // a question.
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen; },
                                    tarnwell::testing::remainingTestWaitMs()));
        // The text must survive to the letter; opening and leaving the page may not overwrite what
        // it could not read.
        EXPECT_EQ(*stored(kCaptureSite).asText(), QString::fromUtf8(text));
    }
}

}  // namespace
}  // namespace quillmere::testing
