// The map screen on a virtual display over the local server's satellite tiles, moved and tapped
// with real X input from xdotool: a drag, a wheel notch, a double click and a Ctrl-drag, a job
// marker and a health-and-safety record opening their pages, the Layers button and the follow
// button, in the three device sizes, for review in the screenshot folder.
#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "core/config/map_constants.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "dev_server_process.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_button.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/presentation/map_screen_fixture.h"
#include "mapview/tile_layer.h"
#include "support/display_devices.h"
#include "support/map_event_recorder.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace map_screen_screenshot_cases {

using mapview::LatLng;
using mapview::MoveOutcome;

// One xdotool command in device pixels; the widgets speak logical ones.
void runMapScreenXdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(remainingTestWaitMs()));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Without --sync, which waits for ever when the pointer is already there.
QStringList mapScreenPointer(QPoint global) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    return {QStringLiteral("mousemove"), QString::number(qRound(global.x() * ratio)),
            QString::number(qRound(global.y() * ratio)), QStringLiteral("sleep"),
            QStringLiteral("0.05")};
}

class MapScreenScreenshotsTest : public MapScreenTest,
                                 public ::testing::WithParamInterface<DisplayDevice> {
protected:
    static constexpr LatLng kCentre{-41.2885, 174.7765};
    static constexpr LatLng kJob{-41.2895, 174.7752};
    static constexpr LatLng kDevice{-41.2862, 174.7790};

    void SetUp() override {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        server_.start();
        MapConstants::setMapsEndpoint(server_.baseUrl());
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        MapScreenTest::SetUp();
        JobModel job = jobWith(21, QStringLiteral("Pump station inspection"));
        job.lat = kJob.latitude;
        job.long_ = kJob.longitude;
        jobs_->jobs = {job};
        // Flings, zooms and the camera's moves in real time.
        realClocks_ = true;
        jobVisibility_->setLayerVisibilityZoomLevel(true, 1);
        notifier_->updateMapState(mapview::MapCamera(kCentre, 17, 0, QSizeF(800, 800)));
        notifier_->setAlignmentMode(AlignmentMode::never);
        geolocation_->lastKnown = positionAt(kDevice);
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        root_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
    }

    void TearDown() override {
        MapScreenTest::TearDown();
        MapConstants::setMapsEndpoint({});
    }

    QPoint globalOf(LatLng at) const {
        return screen_->mapView()
            ->mapToGlobal(screen_->mapView()->camera().screenPointFor(at))
            .toPoint();
    }
    QPoint centreOfMap() const { return screen_->mapView()->mapToGlobal(screen_->rect().center()); }

    void waitForTiles() {
        auto* basemap = dynamic_cast<TileLayerWidget*>(screen_->mapView()->layers().at(0));
        ASSERT_NE(basemap, nullptr);
        EXPECT_TRUE(waitUntil(
            [&] {
                screen_->mapView()->repaint();
                auto* raster = dynamic_cast<mapview::TileLayer*>(basemap->basemap());
                return raster != nullptr && raster->pendingCount() == 0;
            },
            "the tiles"));
    }

    QImage shoot(const char* name) {
        settleScreen();
        waitForTiles();
        return importWindow(*root_, QString::fromLatin1(name) + QLatin1String(GetParam().suffix));
    }

    // A gesture of real input, until the map has come to rest after it.
    void drag(QPoint from, QPoint to, bool withCtrl) {
        mapview::testing::MapEventRecorder moves(*screen_->mapView());
        if (withCtrl) {
            runMapScreenXdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
        }
        runMapScreenXdotool(mapScreenPointer(from)
                            + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 8; ++step) {
            runMapScreenXdotool(mapScreenPointer(from + (to - from) * step / 8));
            // Paced as a hand moves; a slower machine only moves more slowly.
            QTest::qWait(15);
        }
        runMapScreenXdotool(QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
        if (withCtrl) {
            runMapScreenXdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
        }
        EXPECT_TRUE(waitUntil([&] { return moves.movementEnded(); }, "the drag's end"));
    }

    // Clicks of real input; the caller waits for what they lead to.
    void click(QPoint at, int count = 1) {
        runMapScreenXdotool(mapScreenPointer(at)
                            + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                          QString::number(count), QStringLiteral("--delay"),
                                          QStringLiteral("60"), QStringLiteral("1")});
        // Apart from the next input by more than a double click's time, so that the next press
        // starts a gesture of its own; a slower machine only sets them further apart.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
    // A click that opens a page in the host: until the host holds a page other than the one
    // it held, which a closed drawer keeps.
    void clickForPage(QPoint at, const char* what) {
        const auto held = [this] {
            return screen_->detailsWidget()->rootContainer();
        };
        const std::shared_ptr<RootContainer> before = held();
        click(at);
        ASSERT_TRUE(waitUntil([&] { return held() != nullptr && held() != before; }, what));
    }
    // Until the map has come to rest after the input given.
    void untilAtRest(const std::function<void()>& input, const char* what) {
        mapview::testing::MapEventRecorder moves(*screen_->mapView());
        input();
        EXPECT_TRUE(waitUntil([&] { return moves.movementEnded(); }, what));
    }

    QTemporaryDir cache_;
    DevServerProcess server_;
};

TEST_P(MapScreenScreenshotsTest, GesturesMoveTheMapAndTapsOpenTheJobAndRecordPages) {
    MapScreen& screen = openScreen(GetParam().size);
    screen.setGeometry(root_->rect());
    settleScreen();
    EXPECT_EQ(screen.mapView()->camera().center(), kCentre) << "the kept camera";
    shoot("map_screen");

    // A drag moves the centre; a wheel notch and a double click zoom in; a Ctrl-drag turns.
    const LatLng before = screen.mapView()->camera().center();
    drag(centreOfMap(), centreOfMap() + QPoint(-120, 60), false);
    EXPECT_NE(screen.mapView()->camera().center(), before);
    const double zoom = screen.mapView()->camera().zoom();
    untilAtRest(
        [&] {
            runMapScreenXdotool(mapScreenPointer(centreOfMap())
                                + QStringList{QStringLiteral("click"), QStringLiteral("4")});
        },
        "the wheel notch's zoom");
    EXPECT_GT(screen.mapView()->camera().zoom(), zoom);
    const double afterWheel = screen.mapView()->camera().zoom();
    untilAtRest([&] { click(centreOfMap(), 2); }, "the double click's zoom");
    EXPECT_GT(screen.mapView()->camera().zoom(), afterWheel);
    drag(centreOfMap() + QPoint(80, 0), centreOfMap() + QPoint(0, 80), true);
    EXPECT_NE(screen.mapView()->camera().rotation(), 0.0);
    shoot("map_screen_moved");
    // Every gesture ended follow mode, which the screen started without.
    EXPECT_EQ(screen.locationCubit()->state().kind(), LocationState::Kind::unfollow);

    // Back to the start, upright, and the job marker clicked: its page in the host.
    EXPECT_EQ(finish(screen.controller()->animateTo(kCentre, 17.0, 0.0)), MoveOutcome::Finished);
    settleScreen();
    const qsizetype eventsBefore = analytics_->events.size();
    ASSERT_NO_FATAL_FAILURE(clickForPage(globalOf(kJob), "the job's page"));
    settleScreen();
    EXPECT_EQ(jobMapLayer_->selectedJob()->id, 21);
    shoot("map_screen_job_page");
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(&screen);
    settleScreen();

    // A health-and-safety record: the job layer finds nothing there, the record's page opens.
    EXPECT_EQ(finish(screen.controller()->animateTo(health_and_safety_samples::kPoint, 17.0, 0.0)),
              MoveOutcome::Finished);
    settleScreen();
    ASSERT_NO_FATAL_FAILURE(
        clickForPage(globalOf(health_and_safety_samples::kPoint), "the record's page"));
    settleScreen();
    std::vector<QString> drilldowns;
    for (qsizetype at = eventsBefore; at < static_cast<qsizetype>(analytics_->events.size());
         ++at) {
        if (analytics_->events[at].name == QStringLiteral("drilldown_mapElement")) {
            drilldowns.push_back(QString::fromStdString(
                analytics_->events[at].parameters.value("map_element_type", std::string())));
        }
    }
    EXPECT_NE(std::find(drilldowns.begin(), drilldowns.end(), QStringLiteral("Health & Safety")),
              drilldowns.end());
    shoot("map_screen_record_page");
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(&screen);
    settleScreen();

    // The Layers button opens the layer panel in the host.
    ASSERT_NO_FATAL_FAILURE(clickForPage(screen.layerSelection()->button()->mapToGlobal(
                                             screen.layerSelection()->button()->rect().center()),
                                         "the layer panel"));
    settleScreen();
    shoot("map_screen_layers");
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(&screen);
    settleScreen();

    // The follow button recentres on the device's position; it moves while the drawer closes.
    const auto followButtonCentre = [&] {
        return screen.followButton()->mapToGlobal(screen.followButton()->rect().center());
    };
    ASSERT_TRUE(waitUntilSteady(followButtonCentre, "the follow button's place"));
    click(followButtonCentre());
    EXPECT_TRUE(waitUntil(
        [&] {
            const LatLng centre = screen.mapView()->camera().center();
            return std::abs(centre.latitude - kDevice.latitude) < 1e-6
                   && std::abs(centre.longitude - kDevice.longitude) < 1e-6;
        },
        "the map centred on the device"));
    EXPECT_EQ(screen.locationCubit()->state().kind(), LocationState::Kind::follow);
    EXPECT_NEAR(screen.mapView()->camera().center().latitude, kDevice.latitude, 1e-6);
    EXPECT_NEAR(screen.mapView()->camera().center().longitude, kDevice.longitude, 1e-6);
    shoot("map_screen_following");
}

INSTANTIATE_TEST_SUITE_P(Devices, MapScreenScreenshotsTest, ::testing::ValuesIn(kDisplayDevices),
                         &displayDeviceName);

}  // namespace map_screen_screenshot_cases
}  // namespace tarnwell::testing
