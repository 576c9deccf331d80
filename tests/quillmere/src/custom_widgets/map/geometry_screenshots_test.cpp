// The map question and the map capture screen over the local server's satellite basemap, drawn
// on a virtual display into build/default/tests/screenshots for review, in each device class.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <vector>

#include "dev_server_process.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/capture_map_screen.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"
#include "quillmere/src/element_widgets/map_question/map_question_widget.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/close_all_pages.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

namespace mv = tarnwell::mapview;
using tarnwell::testing::DevServerProcess;

// Drives real map widgets in a shown window and saves what it looks like as PNG files, one set for
// each window size in the parameter list. SetUp starts the tile server, builds the engine's map
// settings from its address and sizes the window; the tests then put questions or capture screens
// into that window. Taps go straight to the geometry editor as view positions. save() grabs the
// window only after it has waited for the maps, their tiles and the painting to come to rest. The
// checks cover the waits and that each picture was written and can be read back, not how it looks.
struct GeometryScreenshotDevice {
    const char* name;
    QSizeF size;
};

// The fake geolocation reports this as the last known place. The recorded gate in the first test
// has the same coordinates, and the boundary polygon there encloses them.
const Position kOffice{.latitude = -41.2865, .longitude = 174.7762, .heading = 40, .speed = 1};

// A form's theme with the focused border the map question draws its shapes in.
std::shared_ptr<const EngineTheme> geometryTheme() {
    auto theme = std::make_shared<EngineTheme>(*standInTheme());
    theme->focusedInputBorder = QColor(0x78, 0x27, 0xFF);
    theme->colorScheme.shadow = QColor(0x1F, 0x24, 0x33);
    theme->colorScheme.primaryContainer = QColor(0x78, 0x27, 0xFF);
    return theme;
}

class GeometryScreenshotsTest : public ElementFixture,
                                public ::testing::WithParamInterface<GeometryScreenshotDevice> {
protected:
    void SetUp() override {
        // The server comes first because its base URL goes into the tile template, and the engine
        // is created further down from the finished settings.
        server_.start();
        MapSettings settings;
        settings.urlTemplate = server_.baseUrl()
                               + QStringLiteral(
                                   "/maps/v0/maps/HarrowgateSatellite/tiles/{z}/{x}/"
                                   "{y}/?key=harrowgate-maps-4c1e9b72");
        settings.userAgentPackageName = QStringLiteral("nz.tarnwell.tests");
        settings.attributionView = [](ViewContext& where) -> std::unique_ptr<ElementView> {
            // The cast gives null for a context of another kind; the label is then made without a
            // parent.
            const auto* element = dynamic_cast<const ElementContext*>(&where);
            auto* label = new QLabel(QStringLiteral("Harrowgate imagery"),
                                     element ? element->parent() : nullptr);
            label->setStyleSheet("background: rgba(255,255,255,180); padding: 2px 6px;");
            label->adjustSize();
            return std::make_unique<ElementWidgetView>(label);
        };
        FormsEngine::create(FormsEngineSettings{.mapSettings = settings});
        MapQuestionColors::reset();
        services_.geolocation->lastKnown = kOffice;
        // With a filled white background, areas of the window that no child paints come out white
        // in the picture.
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, Qt::white);
        window->setPalette(palette);
        window->resize(GetParam().size.toSize());
        window->show();
    }
    // The polygon capture screen is still open when its test ends, so pages have to be closed
    // here.
    void TearDown() override { closeAllPages(window.get()); }

    ElementContext context() { return contextFor(GetParam().size).withTheme(geometryTheme()); }
    // The cameras of the maps shown.
    std::vector<mv::MapCamera> cameras() const {
        // The search goes through the whole window at every depth. Hidden maps are left out, and
        // with no visible map the list is empty.
        std::vector<mv::MapCamera> shown;
        for (const mv::MapView* view : window->findChildren<mv::MapView*>()) {
            if (view->isVisible()) {
                shown.push_back(view->camera());
            }
        }
        return shown;
    }
    // Until every map shown has come to rest after its first move.
    void waitForTheMoves() {
        // The whole list is compared, so a map that appears or goes counts as a change just as a
        // moved camera does.
        EXPECT_TRUE(tarnwell::testing::waitUntilSteady([this] { return cameras(); }, "the maps"));
    }
    // Whether every map shown has the tiles it draws.
    bool tilesIn() const {
        for (mv::MapView* view : window->findChildren<mv::MapView*>()) {
            // A hidden map or one without layers has nothing to wait for; counting it could hold
            // up save() until its time runs out.
            if (!view->isVisible() || view->layers().size() == 0) {
                continue;
            }
            // repaint() paints at once instead of queueing, so the pending count below is read
            // after the current view has been painted.
            view->repaint();
            // The basemap is expected as the lowest layer. If either cast fails, tiles is null and
            // this map counts as having nothing pending.
            auto* basemap = dynamic_cast<EngineBasemapLayer*>(view->layers().at(0));
            auto* tiles = basemap ? dynamic_cast<mv::TileLayer*>(basemap->basemap()) : nullptr;
            if (tiles != nullptr && tiles->pendingCount() > 0) {
                return false;
            }
        }
        return true;
    }
    void save(const QString& what) {
        settle();
        // A wait that times out is reported but the picture is still taken, which helps to see
        // what went wrong. The ASSERT checks further down leave save() only; the calling test goes
        // on.
        EXPECT_TRUE(tarnwell::testing::waitUntil([this] { return tilesIn(); }, "the tiles"));
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*window));
        const QString folder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
        // For example, "capture_map_line" on the phone gives quillmere_capture_map_line_phone.png.
        // The device name keeps the three runs from overwriting each other's files.
        const QString path =
            folder + QStringLiteral("/quillmere_%1_%2.png").arg(what, GetParam().name);
        ASSERT_TRUE(window->grab().save(path));
        EXPECT_FALSE(QImage(path).isNull());
    }
    // The screen opened over the window, its map ready and the first move done.
    CaptureMapScreen* capture(PlotterOption plotPoint, PlotterOption plotLine,
                              PlotterOption plotPolygon) {
        auto* screen = new CaptureMapScreen(RegistryField(QStringLiteral("site"), *registry),
                                            plotPoint, plotLine, plotPolygon, context());
        PageHost::of(window.get())->push(screen);
        // The wait runs the event loop, which the screen needs to get ready. The camera wait comes
        // after it, since draw() turns view points into positions with the camera and a map still
        // moving would shift them.
        EXPECT_TRUE(QTest::qWaitFor([screen] { return screen->mapReady(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        waitForTheMoves();
        return screen;
    }
    // Draws through the editor at points of the view around its middle.
    static void draw(CaptureMapScreen& screen, std::initializer_list<QPointF> fractions) {
        const QSizeF size = screen.mapView()->size();
        for (const QPointF fraction : fractions) {
            // Fractions count from the view's top left corner, so one list suits every device:
            // {0.3, 0.35} in a view of 400 by 800 is the point (120, 280).
            const QPointF offset(fraction.x() * size.width(), fraction.y() * size.height());
            screen.geometryEditor().onTap(offset, screen.mapView()->camera().positionFor(offset));
        }
    }

    DevServerProcess server_;
    FakeDeviceServices services_;
};

TEST_P(GeometryScreenshotsTest, TheMapQuestionEmptyAnsweredAndReadOnly) {
    // Coordinates are longitude first, the reverse of the order in kOffice, and the ring closes by
    // repeating its first point.
    const QString polygon = QStringLiteral(
        R"({"type":"Feature","geometry":{"type":"polygon","coordinates":[[[174.7745,-41.2855],)"
        R"([174.7790,-41.2850],[174.7795,-41.2880],[174.7750,-41.2885],[174.7745,-41.2855]]]},)"
        R"("properties":{}})");
    // Both answers are stored before the questions are built, so the widgets find them from the
    // start. "site" gets none and shows the empty state.
    registry->setValue(QStringLiteral("boundary"), polygon);
    registry->setValue(QStringLiteral("gate"),
                       QStringLiteral(R"({"type":"Feature","geometry":{"type":"point",)"
                                      R"("coordinates":[174.7762,-41.2865]},"properties":{}})"));
    for (const QString& question :
         {QStringLiteral(R"({"type": "map_question", "id": "site", "args": {"caption":
              "Site location", "plotPoint": "single"}})"),
          QStringLiteral(R"({"type": "map_question", "id": "boundary", "args": {"caption":
              "Site boundary", "plotPolygon": "multiple"}})"),
          QStringLiteral(R"({"type": "map_question", "id": "gate", "args": {"caption":
              "Recorded gate", "readonlyIf": true}
})")}) {
        build(question, context());
    }
    settle();
    waitForTheMoves();
    save(QStringLiteral("map_question"));
}

TEST_P(GeometryScreenshotsTest, TheCaptureScreenInPointLineAndPolygonModes) {
    CaptureMapScreen* points =
        capture(PlotterOption::multiple, PlotterOption::multiple, PlotterOption::notAvailable);
    points->selectKind(GeometryType::point);
    draw(*points, {{0.3, 0.35}, {0.6, 0.3}, {0.45, 0.6}});
    save(QStringLiteral("capture_map_points"));
    // The waits look at every visible map in the window, so each screen is popped before the next
    // one is pushed.
    PageHost::of(window.get())->pop(points);

    CaptureMapScreen* line =
        capture(PlotterOption::notAvailable, PlotterOption::multiple, PlotterOption::multiple);
    line->selectKind(GeometryType::linestring);
    draw(*line, {{0.2, 0.3}, {0.45, 0.45}, {0.7, 0.35}, {0.8, 0.65}});
    save(QStringLiteral("capture_map_line"));
    PageHost::of(window.get())->pop(line);

    CaptureMapScreen* polygon =
        capture(PlotterOption::single, PlotterOption::notAvailable, PlotterOption::multiple);
    // Unlike the two screens above, no kind is selected here: the taps go to the one the screen
    // opens with.
    draw(*polygon, {{0.25, 0.3}, {0.7, 0.28}, {0.75, 0.62}, {0.3, 0.66}});
    // Finishing closes off the four-corner shape, so the next three taps start a second one. That
    // one stays unfinished, and the picture shows both states.
    polygon->geometryEditor().finish();
    draw(*polygon, {{0.15, 0.75}, {0.4, 0.72}, {0.3, 0.88}});
    save(QStringLiteral("capture_map_polygon"));
}

INSTANTIATE_TEST_SUITE_P(
    DeviceClasses, GeometryScreenshotsTest,
    ::testing::Values(GeometryScreenshotDevice{"phone", kPhonePortrait},
                      GeometryScreenshotDevice{"tablet_portrait", kTabletPortrait},
                      GeometryScreenshotDevice{"tablet_landscape", kTabletLandscape}),
    [](const ::testing::TestParamInfo<GeometryScreenshotDevice>& info) {
        // The name becomes part of the test's name, where GoogleTest accepts only letters, digits
        // and underscores, and it must differ for each device.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace quillmere::testing
