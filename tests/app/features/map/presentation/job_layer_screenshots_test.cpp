// The job markers on a map turned 30° on a virtual display, one job selected with its page open
// in the device's details host, in the three device sizes, for review in the screenshot folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/job/presentation/fake_job_service.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/widgets/job_marker_layer_widget.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "support/tile_server.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace job_layer_screenshot_cases {

using mapview::LatLng;

JobModel jobOn(std::int64_t id, const char* title, double lat, double lng) {
    JobModel job = jobWith(id, QString::fromUtf8(title));
    // The house number follows from the id, so job 2 is at 24 Harrowgate Road and no two jobs
    // share an address.
    job.address = QStringLiteral("%1 Harrowgate Road").arg(id * 12);
    job.lat = lat;
    job.long_ = lng;
    return job;
}

class JobLayerScreenshotsTest : public WindowFrameworkTest,
                                public ::testing::WithParamInterface<DisplayDevice> {
protected:
    static constexpr LatLng kCentre{-41.2895, 174.7765};

    void SetUp() override {
        // Sends what is cached under the XDG directory to a temporary one that is removed with the
        // fixture, so one device's run does not feed the next.
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        sl().registerSingleton<JobLayerVisibilityNotifier>(visibility_);
        sl().registerSingleton<JobMapLayerViewModel>(jobMapLayer_);
        DetailsWidgetStateManagerRegistry::registerStateManager<JobTitleRootContainer>(
            std::make_shared<JobDetailsWidgetStateManager>());
        service_->jobs = {jobOn(1, "Pump station inspection", -41.2888, 174.7752),
                          jobOn(2, "Reservoir valve", -41.2897, 174.7768),
                          jobOn(3, "Culvert clearance", -41.2905, 174.7758),
                          jobOn(4, "Footpath repair", -41.2884, 174.7779)};

        // Without a frame the root's client area starts at the screen's corner and has exactly the
        // device's size.
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        view_ = new mapview::MapView(mapview::MapOptions{.initialCenter = kCentre,
                                                         .initialZoom = 17.5,
                                                         .initialRotation = 30,
                                                         .minZoom = 1,
                                                         .maxZoom = 24},
                                     root_.get());
        view_->setGeometry(root_->rect());
        auto tiles = std::make_unique<mapview::TileLayer>(
            mapview::TileLayerOptions{
                .urlTemplate = tiles_.urlTemplate(),
                .userAgentPackageName = QStringLiteral("com.example.tarnwell")},
            loader_);
        // The map takes over the layer two lines down; this pointer is kept so that screenshot()
        // can ask how many tiles are still pending.
        tileLayer_ = tiles.get();
        view_->layers().add(std::move(tiles));
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        std::shared_ptr<IDetailsWidget> host;
        // Asked after the root has its device geometry, so the host is the one the application
        // picks for this window. Whatever is not the window type gets the drawer.
        if (IDetailsWidget::getDetailsWidgetType(root_.get()) == DetailsWidgetType::window) {
            auto window = std::make_shared<WindowWidget>();
            placeView(window);
            host = window;
        } else {
            auto drawer = std::make_shared<DrawerWidget>();
            auto* drawerView = new DrawerWidgetView(drawer, root_.get());
            drawerView->setGeometry(root_->rect());
            drawerView->show();
            host = drawer;
        }
        // The map owns the layer. The cast relies on add() handing back the very object it was
        // given.
        layer_ = static_cast<JobMarkerLayerWidget*>(view_->layers().add(
            std::make_unique<JobMarkerLayerWidget>(controller_.get(), host, location_, cubit_)));
        view_->show();
        // Puts the map beneath its siblings in the root, so that the drawer or the side window is
        // drawn over it.
        view_->lower();
        // A change of the window's flags hid it.
        root_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
        // A selection fits the camera only once the map has its size.
        ASSERT_TRUE(QTest::qWaitFor([this] { return view_->isReady(); }, remainingTestWaitMs()));
    }

    // The controller was built on view_, a child of root_, so it is let go while that map still
    // exists, before the base fixture cleans up.
    void TearDown() override {
        layer_ = nullptr;
        controller_.reset();
        WindowFrameworkTest::TearDown();
    }

    QImage screenshot(const QString& name) {
        // A repaint happens at once instead of being queued, so the wait for the tiles starts from
        // a map already drawn with its latest camera and markers. The wait is an EXPECT: if it
        // times out the test fails but still takes its picture. The device's suffix keeps the
        // sizes from overwriting each other's files.
        view_->repaint();
        EXPECT_TRUE(waitUntil([this] { return tileLayer_->pendingCount() == 0; }, "the tiles"));
        return importWindow(*root_, name + QLatin1String(GetParam().suffix));
    }

    QTemporaryDir cache_;
    mapview::testing::TileServer tiles_;
    mapview::TileLoader loader_;
    std::shared_ptr<FakeJobService> service_ = std::make_shared<FakeJobService>();
    std::shared_ptr<JobLayerVisibilityNotifier> visibility_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<JobSelectionCubit> cubit_ =
        std::make_shared<JobSelectionCubit>(service_, jobMapLayer_);
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    mapview::MapView* view_ = nullptr;
    mapview::TileLayer* tileLayer_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    JobMarkerLayerWidget* layer_ = nullptr;
};

TEST_P(JobLayerScreenshotsTest, UprightMarkersOnATurnedMapWithOneJobSelected) {
    // The fake gets the same view model that the cubit and the marker layer use, so a job selected
    // through the service reaches both.
    service_->selection = jobMapLayer_.get();
    visibility_->setLayerVisibilityZoomLevel(true, 1);
    finish(cubit_->refreshJobLayer());
    // Starts the camera's move to job 2; the wait below lasts until the location cubit reports the
    // centre state that follows it.
    finish(cubit_->tapOnJobById(2));
    // The map reloads once the camera has come to rest, and the markers with it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return location_->state() == CenterMapLocationState(); },
                                remainingTestWaitMs()));
    // The fixture has no map screen to answer the centre state, so the test reloads by hand.
    // Without this the markers would keep the pictures from before the selection.
    finish(cubit_->refreshJobLayer());
    const QImage shot = screenshot(QStringLiteral("map_job_layer"));

    // An ASSERT, as index 1 is read two lines down. Job 2 is second in the service's list and
    // therefore second among the markers. The painted count shows that the four were drawn and not
    // merely held.
    ASSERT_EQ(layer_->markerLayer().markers().size(), 4u);
    EXPECT_EQ(layer_->markerLayer().lastPaintedCount(), 4);
    EXPECT_EQ(layer_->markerLayer().markers()[1].look, layer_->selectedJobIcon());
    // Each marker's picture, not the basemap, lies under its point; the selected one's yellow.
    for (const JobModel& job : service_->jobs) {
        // Goes through the turned camera, so the point is where the job lies on the rotated map.
        // Jobs outside the root, or lower than 55% of its height where a drawer may cover them,
        // are skipped: in a window 800 px high that is a y above 440.
        const QPoint at = view_->camera().screenPointFor({job.lat, job.long_}).toPoint();
        if (!root_->rect().contains(at) || at.y() > GetParam().size.height() * 0.55) {
            continue;
        }
        // The markers stay upright, so 12 px down on the screen is also 12 px down in the marker's
        // picture, whatever the map's rotation. The read counts on one image pixel for each widget
        // pixel.
        const QColor colour = shot.pixelColor(at + QPoint(0, 12));
        EXPECT_TRUE(colour == QColor(0x78, 0x27, 0xFF) || colour == QColor(0x3C, 0x14, 0x80)
                    || colour == QColor(0xF8, 0xCB, 0x58))
            << job.id << " " << colour.name().toStdString();
    }
    // Fitting the camera to the selection must not turn the map back to north.
    EXPECT_EQ(view_->camera().rotation(), 30.0);
}

// Runs the test once for each display device, with the device's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Devices, JobLayerScreenshotsTest, ::testing::ValuesIn(kDisplayDevices),
                         &displayDeviceName);

}  // namespace job_layer_screenshot_cases
}  // namespace tarnwell::testing
