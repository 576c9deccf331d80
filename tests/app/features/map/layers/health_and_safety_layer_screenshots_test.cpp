// The three health-and-safety layer instances on a virtual display without a basemap: points, a
// polygon with a hole, a multipolygon and lines, the multipoint record selected with its page
// open in the device's details host, in the three device sizes, for review in the screenshot
// folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <memory>
#include <vector>

#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/health_and_safety_layer_samples.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/features/layers/presentation/widgets/health_and_safety_layer_widget.h"
#include "features/map/presentation/utils/map_tap_extent.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "support/fake_crash_reporter.h"
#include "support/stored_registration.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace health_and_safety_screenshot_cases {

using namespace health_and_safety_samples;
using mapview::LatLng;

// Each device parameter gets a fresh window, map and details host. SetUp stores the samples, then
// builds one service and one bloc that the three layers share. A test sends events through
// runEvent, the bloc's state changes make the layers redraw, move the camera and open the page,
// and the window is then grabbed as an image.
class HealthAndSafetyLayerScreenshotsTest : public WindowFrameworkTest,
                                            public ::testing::WithParamInterface<DisplayDevice> {
protected:
    static constexpr LatLng kCentre{-41.2920, 174.7790};

    // GoogleTest calls these once for the instantiated suite, so TableTest's shared set-up serves
    // all device cases and is not repeated per device.
    static void SetUpTestSuite() { TableTest::SetUpTestSuite(); }
    static void TearDownTestSuite() { TableTest::TearDownTestSuite(); }

    // The order matters: the samples are stored before anything can query them, and the host
    // exists before the layers that receive it. A failed ASSERT in here keeps the test body from
    // running.
    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        ASSERT_TRUE(registration_.isValid());
        addLayerSamples();
        registerRecordPages();
        // Both use cases and the three layers hold this same service, so a tap is resolved against
        // the same data the layers draw.
        auto service = std::make_shared<HealthAndSafetyBusinessDataService>(
            std::make_shared<HealthAndSafetyBusinessDataAccess>(), nullptr);
        bloc_ = std::make_shared<HealthAndSafetyBloc>(
            std::make_shared<LoadHealthAndSafetyDataUseCase>(service),
            std::make_shared<GetHealthAndSafetyByTapUseCase>(
                service, std::make_shared<RecordingAnalyticsService>()));

        // Without a frame the window's content starts at the origin and has exactly the device's
        // size, so map positions and image pixels line up.
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        // The root window owns the view as its Qt parent; view_ is only a borrowed pointer.
        view_ = new mapview::MapView(
            mapview::MapOptions{
                .initialCenter = kCentre, .initialZoom = 15.6, .minZoom = 1, .maxZoom = 24},
            root_.get());
        view_->setGeometry(root_->rect());
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        std::shared_ptr<IDetailsWidget> host;
        // The host depends on the root's size, so it can only be chosen after setGeometry. Either
        // kind is passed to the layers as the same IDetailsWidget.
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
        for (const auto* group : {&HealthAndSafetyLayerWidget::pointsGroup(),
                                  &HealthAndSafetyLayerWidget::polygonsGroup(),
                                  &HealthAndSafetyLayerWidget::linesGroup()}) {
            // The view's layer list takes ownership and hands back a base pointer, hence the cast.
            // The loop's order fixes the indexes: 0 points, 1 polygons, 2 lines.
            layers_.push_back(static_cast<HealthAndSafetyLayerWidget*>(
                view_->layers().add(std::make_unique<HealthAndSafetyLayerWidget>(
                    controller_.get(), host, *group,
                    HealthAndSafetyLayerWidget::Collaborators{
                        .bloc = bloc_, .locationCubit = location_, .service = service}))));
        }
        view_->show();
        // Puts the map at the bottom of its siblings, so that the details host stays visible over
        // it.
        view_->lower();
        // A change of the window's flags hid it.
        root_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return view_->isReady(); }, remainingTestWaitMs()));
    }

    // The borrowed layer pointers go first, then the bloc is closed, then the controller built on
    // the view is released, before the base class takes down the window.
    void TearDown() override {
        layers_.clear();
        bloc_->close();
        controller_.reset();
        WindowFrameworkTest::TearDown();
    }

    // Runs the event loop in slices of at most 10 ms until no handler is left, for 5 seconds at
    // the longest. The final assertion tells a finished handler from an expired deadline; being an
    // ASSERT, it leaves only this helper and not the calling test.
    void runEvent(HealthAndSafetyEvent event) {
        bloc_->add(std::move(event));
        const QDeadlineTimer deadline(5000);
        while (bloc_->runningHandlers() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(bloc_->runningHandlers(), 0);
    }

    StoredRegistration registration_{health_and_safety_rows::kRowsErpInstance, 3};
    FakeCrashReporter crashReporter_;
    std::shared_ptr<HealthAndSafetyBloc> bloc_;
    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    mapview::MapView* view_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::vector<HealthAndSafetyLayerWidget*> layers_;
};

TEST_P(HealthAndSafetyLayerScreenshotsTest, PointsAreasAndLinesWithTheMultipointSelected) {
    // The box spans latitudes -42 to -41 and longitudes 174 to 175, so it contains kCentre and the
    // area the window shows.
    runEvent(HealthAndSafetyLoadOnMapEvent{{-42, 174, -41, 175}});
    runEvent(HealthAndSafetyOnTapEvent{MapTapExtent::around(view_->camera(), kMultipointFirst)});
    ASSERT_EQ(bloc_->state().status, HealthAndSafetyStatus::onTapLoadedSuccess);
    // The camera comes to rest on the record, and the page has opened meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([this] { return location_->state() == CenterMapLocationState(); },
                                remainingTestWaitMs()));
    // Paints synchronously, so the image shows the camera at rest and not an earlier frame.
    view_->repaint();
    const QImage shot =
        importWindow(*root_, QStringLiteral("map_health_and_safety") + GetParam().suffix);

    const HealthAndSafetyLayerWidget& points = *layers_[0];
    // One marker for the single point and three for the multipoint, which therefore takes the
    // indexes 1 to 3.
    ASSERT_EQ(points.markerLayer().markers().size(), 4U);
    EXPECT_EQ(points.markerLayer().markers()[1].look, points.selectedIcon());
    // Above each selected marker's middle lies its picture's purple ring, not the bare map.
    for (std::size_t index = 1; index < 4; ++index) {
        const QPoint at = view_->camera()
                              .screenPointFor(points.markerLayer().markers()[index].position)
                              .toPoint();
        // Markers outside the window have no pixel to read, and those in the lower 45 percent may
        // lie under the drawer. In a window 800 high, a marker below y = 440 is passed over.
        if (!root_->rect().contains(at) || at.y() > GetParam().size.height() * 0.55) {
            continue;
        }
        // A marker is 60 px high and centred on its position, so it reaches 30 px up; 24 px above
        // the middle is still 6 px inside its upper edge.
        const QColor colour = shot.pixelColor(at + QPoint(0, -24));
        EXPECT_EQ(colour, QColor(0x78, 0x27, 0xFF)) << index << " " << colour.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, HealthAndSafetyLayerScreenshotsTest,
                         ::testing::ValuesIn(kDisplayDevices), &displayDeviceName);

}  // namespace health_and_safety_screenshot_cases
}  // namespace tarnwell::testing
