// The job markers and the map's reactions to a job selection, with the real drawer and side
// window as details hosts and the camera's animations on a stepped clock.
#include "features/map/presentation/widgets/job_marker_layer_widget.h"

#include <QTest>
#include <limits>

#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/job/presentation/fake_job_service.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "state_recorder.h"
#include "support/app_fonts_once.h"
#include "support/stepped_frame_clock.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace job_marker_cases {

using mapview::LatLng;
using Status = JobSelectionStatus;

JobModel jobAt(std::int64_t id, double lat, double lng) {
    JobModel job = jobWith(id, QStringLiteral("Job %1").arg(id));
    job.lat = lat;
    job.long_ = lng;
    return job;
}

// Which details host showMap() builds; the drawer covers the lower part of the map, the window
// stands at its side.
enum class Host { drawer, window };

// A map screen's parts under the root view: a map of the window's size at zoom 15, its
// controller on a stepped clock, the job layer over a fake job service, the screen's follow
// holder, and the drawer or the side window.
class JobMarkerLayerWidgetTest : public WindowFrameworkTest {
protected:
    static constexpr LatLng kCentre{-41.29, 174.78};
    static constexpr double kZoom = 15;

    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        sl().registerSingleton<JobLayerVisibilityNotifier>(visibility_);
        sl().registerSingleton<JobMapLayerViewModel>(jobMapLayer_);
        // Built on first request, unlike the two above, which exist with the fixture.
        sl().registerLazySingleton<MapLayerSelectionDetailsWidgetStateManager>(
            [] { return std::make_shared<MapLayerSelectionDetailsWidgetStateManager>(); });
        // The fixture keeps the manager it registers, so that a test can ask whether the job page
        // is active and in which host.
        DetailsWidgetStateManagerRegistry::registerStateManager<JobTitleRootContainer>(
            jobPageManager_);
        service_->selection = jobMapLayer_.get();
        // Job 1 is at the map's centre. Job 2 is 0.0005° away, some 12 px east and 16 px south at
        // zoom 15 on 256 px tiles, so a tap box of 30 px around job 1 holds both. Job 3 has no
        // usable latitude, and job 4 is 0.01° off, well outside that box.
        service_->jobs = {jobAt(1, -41.29, 174.78), jobAt(2, -41.2905, 174.7805),
                          jobAt(3, std::numeric_limits<double>::quiet_NaN(), 174.78),
                          jobAt(4, -41.30, 174.79)};
    }

    // The controller was given the map, so it goes before the base fixture's own cleanup.
    void TearDown() override {
        layer_ = nullptr;
        controller_.reset();
        WindowFrameworkTest::TearDown();
    }

    // Builds the screen from the root outwards. The root is resized first because the map and the
    // drawer copy its rectangle, and the host must exist before the layer that receives it. A test
    // that calls this twice has to delete the earlier views itself.
    void showMap(Host kind, QSize size) {
        root_->resize(size);
        auto clock = std::make_unique<mapview::testing::SteppedFrameClock>();
        viewClock_ = clock.get();
        view_ = new mapview::MapView(
            mapview::MapOptions{
                .initialCenter = kCentre, .initialZoom = kZoom, .minZoom = 1, .maxZoom = 24},
            root_.get(), std::move(clock));
        view_->setGeometry(root_->rect());
        view_->show();
        auto controllerClock = std::make_unique<mapview::testing::SteppedFrameClock>();
        // The controller owns the clock; this pointer is good only until controller_ is reset or
        // replaced.
        clock_ = controllerClock.get();
        controller_ =
            std::make_unique<mapview::AnimatedMapController>(view_, std::move(controllerClock));
        if (kind == Host::drawer) {
            auto drawer = std::make_shared<DrawerWidget>();
            drawerView_ = new DrawerWidgetView(drawer, root_.get());
            drawerView_->setGeometry(root_->rect());
            drawerView_->show();
            host_ = drawer;
        } else {
            auto window = std::make_shared<WindowWidget>();
            windowView_ = placeView(window);
            host_ = window;
        }
        layer_ = static_cast<JobMarkerLayerWidget*>(view_->layers().add(
            std::make_unique<JobMarkerLayerWidget>(controller_.get(), host_, location_, cubit_)));
        settle();
    }

    // Runs the camera's animation to its end.
    void finishAnimation() {
        // Forty steps of 16 make 640 on the controller's clock, which must outlast the camera's
        // animation. No real time passes, so until this is called the animation stays where it
        // began.
        for (int frame = 0; frame < 40; ++frame) {
            clock_->advance(16);
        }
        settle();
    }

    // Lists the jobs whose markers have the selected look, or those whose markers lack it, in the
    // order of the markers. A marker is traced back to its job by position, so two jobs on one
    // spot would both be listed for each marker there; the fixture keeps its jobs apart.
    std::vector<std::int64_t> markedJobs(bool selectedLook) const {
        std::vector<std::int64_t> ids;
        const auto& markers = layer_->markerLayer().markers();
        for (const mapview::Marker& marker : markers) {
            const bool selected = marker.look == layer_->selectedJobIcon();
            if (selected != selectedLook) {
                continue;
            }
            for (const JobModel& job : service_->jobs) {
                if (marker.position == LatLng{job.lat, job.long_}) {
                    ids.push_back(job.id);
                }
            }
        }
        return ids;
    }

    // Null when the host has no root container or shows another kind of page.
    std::shared_ptr<JobTitleRootContainer> shownJobPage() const {
        return std::dynamic_pointer_cast<JobTitleRootContainer>(host_->rootContainer());
    }

    // Counts the requests to reload around the centre that were recorded since follow_ was last
    // cleared.
    int centreReloads() const {
        int count = 0;
        for (const LocationState& state : follow_.states) {
            count += state.kind() == LocationState::Kind::centerMap ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<FakeJobService> service_ = std::make_shared<FakeJobService>();
    std::shared_ptr<JobLayerVisibilityNotifier> visibility_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<JobDetailsWidgetStateManager> jobPageManager_ =
        std::make_shared<JobDetailsWidgetStateManager>();
    // Members are built in the order they are declared, so the service and the view model have to
    // stand above the cubit that takes them.
    std::shared_ptr<JobSelectionCubit> cubit_ =
        std::make_shared<JobSelectionCubit>(service_, jobMapLayer_);
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    // Has to stay below location_, which it dereferences while being built.
    StateRecorder<LocationCubit> follow_{*location_};
    mapview::MapView* view_ = nullptr;
    mapview::testing::SteppedFrameClock* viewClock_ = nullptr;
    mapview::testing::SteppedFrameClock* clock_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::shared_ptr<IDetailsWidget> host_;
    DrawerWidgetView* drawerView_ = nullptr;
    WindowWidgetView* windowView_ = nullptr;
    JobMarkerLayerWidget* layer_ = nullptr;
};

TEST_F(JobMarkerLayerWidgetTest, MarkersFollowTheLayersVisibilityAndTheLoadedJobs) {
    showMap(Host::drawer, {412, 860});
    finish(cubit_->refreshJobLayer());
    // The jobs are loaded but the layer is not visible yet. Turning it on below makes the markers
    // from the jobs already there, without a second load.
    EXPECT_TRUE(layer_->markerLayer().markers().empty());

    visibility_->setLayerVisibilityZoomLevel(true, 1);
    // The job without a position gets no marker; the others draw centred, upright, 90 × 90.
    EXPECT_EQ(markedJobs(false), (std::vector<std::int64_t>{1, 2, 4}));
    for (const mapview::Marker& marker : layer_->markerLayer().markers()) {
        EXPECT_EQ(marker.size, QSizeF(90, 90));
        EXPECT_EQ(marker.anchor, mapview::MarkerAnchor::Center);
        EXPECT_TRUE(marker.upright);
        // The markers leave taps to the map, which turns them into a box and asks the cubit for a
        // job in it.
        EXPECT_FALSE(marker.handlers.takesInput());
    }

    // A selection changes a picture only at the next rebuild.
    finish(cubit_->tapOnJobById(2));
    EXPECT_TRUE(markedJobs(true).empty());
    finish(cubit_->refreshJobLayer());
    EXPECT_EQ(markedJobs(true), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(markedJobs(false), (std::vector<std::int64_t>{1, 4}));

    // Hiding the layer empties its list of markers at once, without a reload.
    visibility_->setVisible(false);
    EXPECT_TRUE(layer_->markerLayer().markers().empty());
}

TEST_F(JobMarkerLayerWidgetTest, ASelectionFitsTheCameraAboveTheDrawerBandAndOpensTheJobPage) {
    // The band is the height that the drawer covers. On the phone it is 860 × 0.4 = 344 px, which
    // leaves 516 px and puts the middle at y 258. The side window takes no height, so on the
    // tablet the middle is at y 400.
    const struct {
        const char* name;
        Host host;
        QSize size;
        double band;
    } kDevices[] = {{"phone", Host::drawer, {412, 860}, 860 * 0.4},
                    {"tablet", Host::window, {1280, 800}, 0}};
    for (const auto& device : kDevices) {
        SCOPED_TRACE(device.name);
        showMap(device.host, device.size);
        // Drops the states of the round before, whose one reload would otherwise be counted again.
        follow_.states.clear();
        // A job page left from earlier. The new page has to take its place in the back stack,
        // which is why the length is still 1 after the tap.
        IDetailsWidget::backableRootContainerStack().push(
            std::make_shared<JobTitleRootContainer>(jobAt(99, 0, 0)));
        const mapview::MapCamera before = view_->camera();
        // The tap box the map screen makes: 30 px to each side of the first job.
        const QPointF tapped = before.screenPointFor({-41.29, 174.78});
        // Screen y grows downwards and this map is not turned, so left and down is south-west.
        const LatLng southWest = before.positionFor(tapped + QPointF(-30, 30));
        const LatLng northEast = before.positionFor(tapped + QPointF(30, -30));
        const GeometryExtent box{southWest.latitude, southWest.longitude, northEast.latitude,
                                 northEast.longitude};
        ASSERT_TRUE(finish(cubit_->tapOnJob(box)));

        // Checked before events are settled: following the user ends with the tap itself, so it
        // cannot pull the camera away from the selection.
        EXPECT_EQ(location_->state(), UnfollowLocationState());
        settle();
        // The page opens while the camera moves; the reload waits for the animation's end.
        ASSERT_NE(shownJobPage(), nullptr);
        EXPECT_EQ(shownJobPage()->containerData().id, 1);
        EXPECT_EQ(shownJobPage()->currentScreenName(), ScreenName::map);
        EXPECT_EQ(IDetailsWidget::backableRootContainerStack().length(), 1);
        EXPECT_EQ(*IDetailsWidget::backableRootContainerStack().peekIfAny(),
                  host_->rootContainer());
        EXPECT_EQ(device.host == Host::drawer ? jobPageManager_->isDrawerActive()
                                              : jobPageManager_->isWindowActive(),
                  true);
        // The stepped clock has not moved yet, so the animation cannot have ended, although the
        // page is already open.
        EXPECT_EQ(centreReloads(), 0);
        finishAnimation();
        EXPECT_EQ(centreReloads(), 1);

        // The box's middle lands in the middle of the area above the band, never zoomed in.
        const mapview::MapCamera after = view_->camera();
        // A box 60 px wide would fit at a much closer zoom; the fit is capped at the zoom the map
        // already has.
        EXPECT_EQ(after.zoom(), kZoom);
        // The middle is taken in degrees and then projected. Half a pixel of tolerance covers the
        // small difference from the middle in Mercator pixels.
        const QPointF middle = after.screenPointFor(box.toBounds().center());
        EXPECT_NEAR(middle.x(), device.size.width() / 2.0, 0.5);
        EXPECT_NEAR(middle.y(), (device.size.height() - device.band) / 2.0, 0.5);

        // Clears the screen for the next device. One of the two host views is null in each round,
        // which delete accepts. The marker layer goes with the map, so its pointer is dropped too.
        delete drawerView_;
        delete windowView_;
        delete view_;
        drawerView_ = nullptr;
        windowView_ = nullptr;
        layer_ = nullptr;
        // The managers outlive the views; left active, they would carry this round's page into the
        // next.
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        settle();
    }
}

TEST_F(JobMarkerLayerWidgetTest, ASelectionThatDoesNotFitZoomsOutAndOneByIdNeverZoomsIn) {
    showMap(Host::window, {1280, 800});
    jobMapLayer_->setSelectedJob(jobAt(1, -41.29, 174.78));
    // Half a degree is over 11,000 px wide at zoom 15 on 256 px tiles, against a window of 1280,
    // so the camera has to zoom out.
    jobMapLayer_->setSelectedExtent(GeometryExtent{-41.5, 174.5, -41.0, 175.0});
    const mapview::MapCamera before = view_->camera();
    // Worked out from the camera before the tap, since the fit depends on where the camera starts.
    // The test thus compares the layer's result with the shared fitting helper instead of a fixed
    // zoom.
    const std::optional<mapview::MapCamera> expected =
        SelectionCamera::fitFor(before, jobMapLayer_->selectedExtent()->toBounds(), view_)
            .fit(before);
    ASSERT_TRUE(expected);
    // The tap's answer is dropped on purpose; the camera is what this test judges.
    static_cast<void>(finish(cubit_->tapOnJob({-41.5, 174.5, -41.0, 175.0})));
    finishAnimation();
    EXPECT_LT(view_->camera().zoom(), kZoom);
    EXPECT_NEAR(view_->camera().zoom(), expected->zoom(), 1e-9);

    // By id, at a low zoom: centred on the job at the zoom the map has.
    const double low = view_->camera().zoom();
    // A single job is a point without size, which would fit at any zoom. The map must move to it
    // and keep its low zoom exactly.
    finish(cubit_->tapOnJobById(4));
    finishAnimation();
    EXPECT_EQ(view_->camera().zoom(), low);
    EXPECT_NEAR(view_->camera().center().latitude, -41.30, 1e-9);
    EXPECT_NEAR(view_->camera().center().longitude, 174.79, 1e-9);
}

TEST_F(JobMarkerLayerWidgetTest, TheCloseButtonLetsTheJobGoButKeepsTheBox) {
    showMap(Host::window, {1280, 800});
    finish(cubit_->tapOnJobById(4));
    settle();
    const std::shared_ptr<JobTitleRootContainer> page = shownJobPage();
    ASSERT_NE(page, nullptr);
    // Calls the button's handler directly with the button as its argument, so no mouse event is
    // involved.
    page->closeButton()->onPressed()(page->closeButton());
    settle();
    // The job and the box are let go separately: closing clears the job, while the extent remains
    // for whoever still reads it.
    EXPECT_FALSE(jobMapLayer_->selectedJob());
    EXPECT_TRUE(jobMapLayer_->selectedExtent());
    EXPECT_TRUE(jobPageManager_->isDetailsWidgetInactive());
    EXPECT_FALSE(showsFrame(windowView_));
}

TEST_F(JobMarkerLayerWidgetTest, ATapOnNothingCollapsesTheDrawerOnlyOverTheJobPage) {
    showMap(Host::drawer, {412, 860});
    finish(cubit_->tapOnJobById(1));
    settle();
    // The collapse depends on the job page being active in the drawer, so the test stops here if
    // it is not.
    ASSERT_TRUE(jobPageManager_->isDrawerActive());
    const std::shared_ptr<DrawerBloc> drawer = sl().get<DrawerBloc>();
    // This box is far from each of the fixture's jobs, so the tap finds nothing.
    EXPECT_FALSE(finish(cubit_->tapOnJob({10, 10, 11, 11})));
    settle();
    EXPECT_EQ(drawer->state(), DrawerCollapsedState());
    // The page stays; a miss without the job page or the layer panel leaves the drawer be.
    EXPECT_NE(shownJobPage(), nullptr);
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    // Brings the drawer back from collapsed to its default height. Otherwise a second collapse
    // could not be told from the drawer being left alone.
    sl().get<DrawerBloc>()->add(DrawerEvent::DragToDefaultDrawerEvent);
    settle();
    EXPECT_FALSE(finish(cubit_->tapOnJob({10, 10, 11, 11})));
    settle();
    EXPECT_EQ(drawer->state(), DrawerDefaultState());
}

TEST_F(JobMarkerLayerWidgetTest, ATapOnNothingLeavesASideWindowAsItIs) {
    showMap(Host::window, {1280, 800});
    finish(cubit_->tapOnJobById(1));
    settle();
    ASSERT_TRUE(showsFrame(windowView_));
    // The same miss that collapses a drawer; a side window keeps both its frame and its active
    // page.
    EXPECT_FALSE(finish(cubit_->tapOnJob({10, 10, 11, 11})));
    settle();
    EXPECT_TRUE(showsFrame(windowView_));
    EXPECT_TRUE(jobPageManager_->isWindowActive());
}

TEST_F(JobMarkerLayerWidgetTest, ASelectionBeforeTheMapIsLaidOutStillOpensThePage) {
    root_->resize(1280, 800);
    // A map that was never shown has no size to fit a camera into.
    auto* hidden = new mapview::MapView(
        mapview::MapOptions{.initialCenter = kCentre, .initialZoom = kZoom}, root_.get());
    // A child hidden explicitly stays hidden even when its parent is shown, so the map never gets
    // laid out. This test builds its parts itself because showMap() would show the map.
    hidden->hide();
    controller_ = std::make_unique<mapview::AnimatedMapController>(hidden);
    auto window = std::make_shared<WindowWidget>();
    windowView_ = placeView(window);
    host_ = window;
    hidden->layers().add(
        std::make_unique<JobMarkerLayerWidget>(controller_.get(), host_, location_, cubit_));
    finish(cubit_->tapOnJobById(2));
    settle();
    EXPECT_NE(shownJobPage(), nullptr);
    // The selection skips the camera altogether: the centre is exactly where it began, and with no
    // animation to end there is no request to reload.
    EXPECT_EQ(hidden->camera().center(), kCentre);
    EXPECT_EQ(centreReloads(), 0);
}

}  // namespace job_marker_cases
}  // namespace tarnwell::testing
