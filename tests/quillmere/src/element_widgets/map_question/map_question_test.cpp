// The map question in a form window: its model, the "Add Location" box, the preview map of its
// answer and the capture screen it opens on the window's page host.
#include "quillmere/src/element_widgets/map_question/map_question_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>

#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/capture_map_screen.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/element_widgets/map_question/add_location_box.h"
#include "quillmere/src/element_widgets/map_question/map_question_builder.h"
#include "quillmere/src/element_widgets/map_question/map_question_preview.h"
#include "quillmere/src/element_widgets/map_question/map_question_property.h"
#include "quillmere/src/element_widgets/map_question/map_question_property_factory.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"
#include "support/close_all_pages.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

namespace mv = tarnwell::mapview;

// Both the id inside siteQuestion() and the registry key the answer is kept under, so the two must
// stay equal.
const QString kQuestionSite = QStringLiteral("site");
// The coordinates put longitude first: 174.7762 is the longitude and -41.2865 the latitude. The
// LatLng values in the tests list latitude first, so the numbers swap places between the two.
const char* const kOnePoint =
    R"({"type":"Feature","geometry":{"type":"point","coordinates":[174.7762,-41.2865]},)"
    R"("properties":{}})";
const char* const kTwoVertexLine =
    R"({"type":"Feature","geometry":{"type":"linestring",)"
    R"("coordinates":[[174.76,-41.28],[174.79,-41.30]]},"properties":{}})";

// The args go in as raw JSON text, so a caller passes a whole object with its braces. The default
// is an empty object, meaning a question with no options.
QString siteQuestion(const QString& args = QStringLiteral("{}")) {
    return QStringLiteral(R"({"type": "map_question", "id": "site", "args": %1})").arg(args);
}

// Builds each question in a phone-sized window that is really shown, since the tests send mouse
// clicks and read camera positions in pixels. Answers are put in and read through the registry,
// and capture screens are looked up on the window's page host.
class MapQuestionTest : public ElementFixture {
protected:
    void SetUp() override {
        FormsEngine::create(FormsEngineSettings{});
        // These colours belong to the process and each build of a question overwrites them, so
        // without the reset one test would start with the colours of the test before it.
        MapQuestionColors::reset();
        services_.geolocation->lastKnown = Position{.latitude = -41.29, .longitude = 174.78};
        window->resize(390, 844);
        window->show();
    }
    // A test may end with its capture screen still open, as the one for the several points mode
    // does, so the pages are closed here before the window goes.
    void TearDown() override { closeAllPages(window.get()); }

    // Gives null when the build produced some other widget, which is why tests check the result
    // before they use it.
    MapQuestionWidget* question(const QString& args = QStringLiteral("{}")) {
        auto* built = qobject_cast<MapQuestionWidget*>(build(siteQuestion(args)));
        settle();
        return built;
    }
    // The preview once ready and its camera done moving.
    MapQuestionPreview* settledPreview(MapQuestionWidget* shown) {
        // The preview is looked up again on each turn, after settle(), because it may not exist
        // yet when the wait begins. The wait lasts as long as the test's own deadline allows
        // rather than a fixed time.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                settle();
                return shown->preview() && shown->isPreviewReady();
            },
            tarnwell::testing::remainingTestWaitMs()));
        // A map that is ready can still be moving to its target. Reading the camera then would
        // give a zoom and centre from somewhere along the way.
        EXPECT_TRUE(tarnwell::testing::waitUntilSteady(
            [shown] { return shown->preview()->mapView()->camera(); }, "the preview's camera"));
        return shown->preview();
    }
    // Gives null when the top page is not a capture screen, so the same call serves to wait for
    // the screen to open and to wait for it to close.
    CaptureMapScreen* captureScreen() {
        return qobject_cast<CaptureMapScreen*>(PageHost::of(window.get())->topPage());
    }

    FakeDeviceServices services_;
};

// Only the exact lower-case words count: "single" is taken, while "Single" and the number 1 fall
// back to notAvailable. Each row sets plotLine alone, so plotPoint staying notAvailable shows that
// the two keys are read separately.
TEST_F(MapQuestionTest, PlotOptionsAreMatchedExactlyAndNotWritten) {
    const struct {
        Value given;
        PlotterOption option;
    } cases[] = {
        {Value(), PlotterOption::notAvailable},
        {Value(QStringLiteral("single")), PlotterOption::single},
        {Value(QStringLiteral("multiple")), PlotterOption::multiple},
        {Value(QStringLiteral("notAvailable")), PlotterOption::notAvailable},
        {Value(QStringLiteral("Single")), PlotterOption::notAvailable},
        {Value(QStringLiteral("MULTIPLE")), PlotterOption::notAvailable},
        {Value(qint64(1)), PlotterOption::notAvailable},
    };
    for (const auto& c : cases) {
        ValueMap args;
        // The null row leaves the key out altogether, so it covers a missing option and not one
        // given as null.
        if (!c.given.isNull()) {
            args.insert(QStringLiteral("plotLine"), c.given);
        }
        const auto model = std::dynamic_pointer_cast<const MapQuestionProperty>(
            MapQuestionPropertyFactory().produceModel(args));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->plotLine(), c.option) << c.given.toText().toStdString();
        EXPECT_EQ(model->plotPoint(), PlotterOption::notAvailable);
    }
    const auto model = std::dynamic_pointer_cast<const MapQuestionProperty>(
        MapQuestionPropertyFactory().produceModel(ValueMap{{"plotPoint", "single"}}));
    EXPECT_EQ(model->typeName(), QStringLiteral("map_question"));
    EXPECT_FALSE(model->addLabel());
    EXPECT_FALSE(model->needsFormField());
    EXPECT_FALSE(model->showClearIcon());
    // plotPoint was given as "single" and still does not appear in the JSON, so a definition read
    // back from toJson() would lose it.
    EXPECT_FALSE(model->toJson().contains(QStringLiteral("plotPoint")));
}

// With neither plot option given there is no kind to choose between: the screen goes straight to
// multipoint and offers no selection buttons.
TEST_F(MapQuestionTest, WithoutOptionsTheBoxOpensTheSeveralPointsMode) {
    MapQuestionWidget* shown = question();
    ASSERT_NE(shown, nullptr);
    AddLocationBox* box = shown->addLocationBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->label()->text(), QStringLiteral("Add Location"));
    EXPECT_EQ(box->border().width, 1);
    EXPECT_EQ(box->border().dash, 7);
    EXPECT_EQ(box->icon()->icon().name(), QStringLiteral("add_location_icon"));
    QTest::mouseClick(box, Qt::LeftButton);
    // The page must exist before its map can be asked, hence the order of the two conditions. The
    // editor's mode is read only after both hold.
    ASSERT_TRUE(QTest::qWaitFor([this] { return captureScreen() && captureScreen()->mapReady(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(captureScreen()->geometryEditor().geometryType(), GeometryType::multipoint);
    EXPECT_TRUE(captureScreen()->selectionButtons().empty());
}

TEST_F(MapQuestionTest, AFeatureObjectAsDefaultBecomesItsJsonText) {
    // The default is a JSON object here and not a string. It is stored as compact text, without
    // the line break and spaces of the input, and with the keys in the order they were given.
    MapQuestionWidget* shown = question(QStringLiteral(
        R"({"defaultValue": {"type": "Feature", "geometry": {"type": "point",
            "coordinates": [174.5, -41.5]}, "properties": {}}})"));
    const QString* text = stored(kQuestionSite).asText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, QStringLiteral(R"({"type":"Feature","geometry":{"type":"point",)"
                                    R"("coordinates":[174.5,-41.5]},"properties":{}})"));
    EXPECT_NE(shown->preview(), nullptr);
}

TEST_F(MapQuestionTest, ValuesThatDoNotReadShowTheBoxAndDefaultsAreNeverWritten) {
    for (const char* defaultValue :
         {R"("not json")", R"({})", R"({"type": "FeatureCollection", "features": []})",
          R"({"type": "Feature", "geometry": {"type": "circle", "coordinates": [1.5, 2.5]}})",
          R"({"type": "Feature", "geometry": {"type": "unknown"}})"}) {
        SCOPED_TRACE(defaultValue);
        // Empties the answer before each default is tried, so nothing left from the turn before
        // can decide what the next question shows.
        registry->setValue(kQuestionSite, Value());
        MapQuestionWidget* shown =
            question(QStringLiteral(R"({"defaultValue": %1})").arg(defaultValue));
        EXPECT_NE(shown->addLocationBox(), nullptr);
        EXPECT_TRUE(stored(kQuestionSite).isNull());
    }
    // A stored answer that does not read stays as it is, under the box.
    registry->setValue(kQuestionSite, QStringLiteral("{\"type\":\"Feature\""));
    MapQuestionWidget* shown = question();
    EXPECT_NE(shown->addLocationBox(), nullptr);
    // The text lacks its closing brace and must come back unchanged: showing the box neither
    // clears nor repairs an answer.
    EXPECT_EQ(*stored(kQuestionSite).asText(), QStringLiteral("{\"type\":\"Feature\""));
    // Whole-number coordinates read like any others.
    registry->setValue(kQuestionSite,
                       QStringLiteral(R"({"type":"Feature","geometry":{"type":"point",)"
                                      R"("coordinates":[174,-41]}})"));
    shown = question();
    EXPECT_NE(shown->preview(), nullptr);
}

TEST_F(MapQuestionTest, OnePointIsCentredAtZoom18AndMoreAreFittedWithPadding48) {
    registry->setValue(kQuestionSite, QString::fromUtf8(kOnePoint));
    MapQuestionPreview* preview = settledPreview(question());
    ASSERT_NE(preview, nullptr);
    const mv::MapCamera one = preview->mapView()->camera();
    // A single point has no extent to fit, so the zoom is a fixed constant and the point itself
    // becomes the centre.
    EXPECT_NEAR(one.zoom(), MapQuestionWidget::kSinglePointZoom, 1e-6);
    EXPECT_NEAR(one.center().latitude, -41.2865, 1e-6);
    EXPECT_EQ(preview->pins()->markers().size(), 1u);
    EXPECT_EQ(preview->pins()->markers().front().size, QSizeF(64, 64));

    registry->setValue(kQuestionSite, QString::fromUtf8(kTwoVertexLine));
    // The second half needs a question built for the line, not the point's preview, so the earlier
    // views are dropped first.
    views.clear();
    preview = settledPreview(question());
    const mv::MapCamera fitted = preview->mapView()->camera();
    // Each vertex is projected to the screen and its distance to the nearer edge is taken. On a
    // map 300 wide, x = 252 gives min(252, 48) = 48 and just passes; the small tolerance absorbs
    // rounding.
    for (const mv::LatLng vertex : {mv::LatLng{-41.28, 174.76}, mv::LatLng{-41.30, 174.79}}) {
        const QPointF at = fitted.screenPointFor(vertex);
        EXPECT_GE(std::min(at.x(), fitted.size().width() - at.x()), 48 - 1e-6);
        EXPECT_GE(std::min(at.y(), fitted.size().height() - at.y()), 48 - 1e-6);
    }
    ASSERT_EQ(preview->lines()->polylines().size(), 1u);
    EXPECT_EQ(preview->lines()->polylines().front().style.width, 4);
    EXPECT_EQ(preview->lines()->polylines().front().style.color,
              MapQuestionColors::kInitialBorderColor);
}

// Runs the whole trip: a stored line is shown, a click opens the capture screen, a point replaces
// the line, and the preview that was there all along moves to it.
TEST_F(MapQuestionTest, ReturningFromTheCaptureScreenMovesTheShownPreview) {
    registry->setValue(kQuestionSite, QString::fromUtf8(kTwoVertexLine));
    MapQuestionWidget* shown = question(QStringLiteral(R"({"plotPoint": "single"})"));
    MapQuestionPreview* preview = settledPreview(shown);
    QTest::mouseClick(preview->mapView(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitFor([this] { return captureScreen() && captureScreen()->mapReady(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The stored line is no point: the page opens in its own mode, offering only points.
    CaptureMapScreen* screen = captureScreen();
    screen->selectKind(GeometryType::point);
    const QPointF offset(150, 300);
    // The tap goes straight to the editor, which takes both the pixel offset and the map position
    // under it. The position is worked out from the screen's own camera so that the two agree.
    screen->geometryEditor().onTap(offset, screen->mapView()->camera().positionFor(offset));
    // Copied by value before save(), because the screen closes afterwards and its editor must not
    // be read again.
    const mv::LatLng placed = screen->geometryEditor().currentPoints().front();
    screen->save();
    ASSERT_TRUE(QTest::qWaitFor([this] { return captureScreen() == nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    // The move takes time, so zoom and latitude are polled until both reach the new point.
    // settle() runs on each turn so that the change of answer can get through to the preview.
    EXPECT_TRUE(tarnwell::testing::waitUntil(
        [&] {
            settle();
            const mv::MapCamera& camera = preview->mapView()->camera();
            return std::abs(camera.zoom() - MapQuestionWidget::kSinglePointZoom) < 1e-6
                   && std::abs(camera.center().latitude - placed.latitude) < 1e-6;
        },
        "the preview moved to the point"));
    // Compares the pointers: a preview rebuilt at the right place would pass the camera checks but
    // fail here.
    ASSERT_EQ(shown->preview(), preview) << "the same preview, moved";
    EXPECT_NEAR(preview->mapView()->camera().zoom(), MapQuestionWidget::kSinglePointZoom, 1e-6);
    EXPECT_NEAR(preview->mapView()->camera().center().latitude, placed.latitude, 1e-6);
    EXPECT_EQ(preview->pins()->markers().size(), 1u);
}

// Goes through three looks in turn: a read-only box, a read-only preview and a box with a required
// error. In the read-only looks a click must not open the capture screen.
TEST_F(MapQuestionTest, ReadOnlyAndRequiredErrorLooks) {
    MapQuestionWidget* shown = question(QStringLiteral(R"({"readonlyIf": true})"));
    AddLocationBox* box = shown->addLocationBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon()->icon().name(), QStringLiteral("inactive_add_location_icon"));
    EXPECT_EQ(box->label()->palette().color(QPalette::WindowText),
              AddLocationBox::kReadOnlyTextColor);
    QTest::mouseClick(box, Qt::LeftButton);
    deliverEvents();
    EXPECT_EQ(captureScreen(), nullptr);

    registry->setValue(kQuestionSite, QString::fromUtf8(kOnePoint));
    views.clear();
    shown = question(QStringLiteral(R"({"readonlyIf": true})"));
    MapQuestionPreview* preview = settledPreview(shown);
    EXPECT_EQ(preview->boxColor(), MapQuestionWidget::kReadOnlyPreviewBackground);
    QTest::mouseClick(preview->mapView(), Qt::LeftButton, {}, QPoint(50, 50));
    // Time for a wrong capture screen to open, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    EXPECT_EQ(captureScreen(), nullptr);

    registry->setValue(kQuestionSite, Value());
    views.clear();
    shown = question(QStringLiteral(R"({"requiredIf": true})"));
    // The error text sits in the registry under the question's id with a suffix. Writing it
    // directly brings up the error look without running a validation.
    registry->setValue(QStringLiteral("site~!error"), QStringLiteral("*This field is required"));
    shown->requestRefresh();
    settle();
    // Fetched again because the earlier pointer belongs to the first question of this test, whose
    // views have been cleared since.
    box = shown->addLocationBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->border().width, 2);
    EXPECT_EQ(box->border().color, AddLocationBox::kErrorBorderColor);
}

TEST_F(MapQuestionTest, EveryBuildSetsTheProcessWideColoursFromTheTheme) {
    // The result is not needed: building the question is what sets the colours.
    question();
    EXPECT_EQ(MapQuestionBuilder::firstPointColor(), standInTheme()->colorScheme.primary);
    EXPECT_EQ(MapQuestionBuilder::pointColor(), standInTheme()->colorScheme.primaryDark);
    // The stand-in theme has no focused border: that colour stays.
    EXPECT_EQ(MapQuestionBuilder::borderColor(), MapQuestionColors::kInitialBorderColor);
    MapQuestionColors::reset();
    EXPECT_EQ(MapQuestionBuilder::firstPointColor(), MapQuestionColors::kInitialFirstPointColor);
}

}  // namespace
}  // namespace quillmere::testing
