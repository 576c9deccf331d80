// The full-screen job location map of a seeded job on a virtual display, over the local server's
// tiles and the geolocation plug-in replaying the sample walk, driven by real X clicks: a tap on
// one location, a tap on two that overlap and the chooser's second line, a day ticked in the layer
// panel, the follow button and the back button; screenshots in the three device sizes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cmath>

#include "core/platform/platform_channel.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "features/job_location/presentation/widgets/circular_icon_button.h"
#include "features/job_location/presentation/widgets/job_location_layer_row.h"
#include "features/job_location/presentation/widgets/job_location_layer_selection.h"
#include "features/job_location/presentation/widgets/location_chooser.h"
#include "features/map/current_location/domain/request_location_permission.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "job_location_details_map_fixture.h"
#include "job_location_map_display_fixture.h"
#include "location/location_plugin.h"
#include "message_router.h"
#include "permissions/permissions_plugin.h"
#include "support/display_devices.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace job_location_details_map_on_display_cases {

// Near the middle of the job's spread: two points a few metres apart, and one 100 m north-east.
constexpr mapview::LatLng kOverlapA{-41.28840, 174.77660};
constexpr mapview::LatLng kOverlapB{-41.28843, 174.77664};
constexpr mapview::LatLng kNorth{-41.28750, 174.77760};
// Where the sample walk goes.
constexpr mapview::LatLng kWalk{-41.28950, 174.77100};

double metresBetween(mapview::LatLng a, mapview::LatLng b) {
    const double north = (a.latitude - b.latitude) * 111320.0;
    const double east =
        (a.longitude - b.longitude) * 111320.0 * std::cos(a.latitude * M_PI / 180.0);
    return std::hypot(north, east);
}

class JobLocationDetailsMapOnDisplayTest
    : public JobLocationDisplayTestOf<JobLocationDetailsMapTest>,
      public ::testing::WithParamInterface<DisplayDevice> {
protected:
    void SetUp() override {
        qputenv("TARNWELL_POSITION_REPLAY", TARNWELL_SAMPLE_WALK);
        PlatformChannel::setMessenger(messages_.messenger());
        LocationPluginRegisterWithRegistrar(&locationPlugin_);
        PermissionsPluginRegisterWithRegistrar(&permissionsPlugin_);
        JobLocationDisplayTestOf<JobLocationDetailsMapTest>::SetUp();
        addPoint(14, kOverlapA);
        addPoint(15, kOverlapB);
        addPoint(16, kNorth);
        finish(requestLocationPermission(std::make_shared<PermissionService>()));
    }
    void TearDown() override {
        JobLocationDisplayTestOf<JobLocationDetailsMapTest>::TearDown();
        PlatformChannel::setMessenger(nullptr);
        qunsetenv("TARNWELL_POSITION_REPLAY");
    }
    void registerGeolocation() override {
        sl().registerSingleton<quillmere::IGeolocation>(std::make_shared<GeolocationService>());
    }

    // Stored points 11 and 12 spread the job out; 14, 15 and 16 lie near the middle. The first
    // day of the history names 21, south-west of them all.
    static JobLocationsModel seededLocations() {
        QStringList features;
        for (const auto& [id, at] : std::vector<std::pair<int, mapview::LatLng>>{
                 {11, kSpot11}, {12, kSpot12}, {14, kOverlapA}, {15, kOverlapB}, {16, kNorth}}) {
            features << QStringLiteral(
                            R"({"type":"Feature","geometry":%1,"properties":{"locationID":%2}})")
                            .arg(pointText(at))
                            .arg(id);
        }
        const QString text =
            QStringLiteral(
                R"({"currentLocations":{"type":"FeatureCollection","features":[%1]},)"
                R"("historicLocations":[{"date":"2024-03-05T01:00:00Z","locationsIDs":[21]}]})")
                .arg(features.join(u','));
        return JobLocationsModel::fromJson(Json::parse(text.toStdString()))
            .copyWith({.jobId = std::optional<qint64>(31)});
    }

    QImage screenshot(JobLocationDetailsMap& screen, const QString& name) {
        settleCamera(*screen.map());
        waitForTiles(*screen.map());
        return importWindow(*root, name + QLatin1String(GetParam().suffix));
    }

    engine::MessageRouter messages_;
    TwPluginRegistrar locationPlugin_{"location", messages_.messenger()};
    TwPluginRegistrar permissionsPlugin_{"permissions", messages_.messenger()};
};

TEST_P(JobLocationDetailsMapOnDisplayTest, TapsTheChooserTheLayerPanelFollowingAndBack) {
    IDetailsWidget::backableRootContainerStack().push(
        std::make_shared<JobDetailsRootContainer>(sampleJob()));
    JobLocationDetailsMap* screen = showScreen(GetParam().size, sampleJob(), seededLocations());
    ASSERT_NE(screen, nullptr);
    const bool sideways = GetParam().size.width() > GetParam().size.height();
    EXPECT_EQ(screen->detailsHost() == screen->windowHost(), sideways);
    const QImage opened = screenshot(*screen, QStringLiteral("map_job_full_screen"));
    // The back and layer buttons drew their pictures over the map.
    EXPECT_EQ(opened.pixelColor(screen->backButton()->geometry().topLeft() + QPoint(24, 4)),
              QColor(Qt::white));

    // Two locations under one click: the chooser, and its second line opens that location.
    tapAt(*screen->map(), kOverlapA);
    ASSERT_TRUE(waitUntil([screen] { return screen->chooser() != nullptr; }, "the chooser"));
    ASSERT_EQ(screen->chooser()->entries().size(), 2);
    EXPECT_EQ(screen->chooser()->entries()[0]->text(), QStringLiteral("Hydrant"));
    screenshot(*screen, QStringLiteral("map_job_full_screen_chooser"));
    const std::int64_t second = idOf(screen->chooser()->locations()[1]);
    clickOn(*screen->chooser()->entries()[1]);
    const auto chosen = waitForPage(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->jobValues().locationId, second);
    EXPECT_EQ(screen->chooser(), nullptr);

    // One location under the click: its page at once.
    settleCamera(*screen->map());
    tapAt(*screen->map(), kNorth);
    const auto north = waitForPage(2);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->jobValues().locationId, 16);
    EXPECT_EQ(screen->chooser(), nullptr);
    EXPECT_EQ(screen->detailsHost()->rootContainer(), north);
    const QImage details = screenshot(*screen, QStringLiteral("map_job_full_screen_details"));
    // The page's title is on the display: the host's frame covers part of the map.
    if (sideways) {
        EXPECT_TRUE(locationPages->isWindowActive());
    } else {
        EXPECT_TRUE(locationPages->isDrawerActive());
    }

    // The layer panel: the first day ticked, and its location drawn.
    clickOn(*screen->layerSelection()->button());
    ASSERT_TRUE(screen->layerSelection()->isOpen());
    ASSERT_EQ(screen->layerSelection()->rowViews().size(), 2);
    const int drawn = int(shown->count());
    clickOn(*screen->layerSelection()->rowViews()[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->count() > drawn; }, remainingTestWaitMs()));
    const std::vector<std::int64_t> ids = tappableIds(*screen->map());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 21), ids.end());
    EXPECT_TRUE(screen->layerSelection()->rows()[1].isSelected);
    EXPECT_EQ(analytics->names().back(), QStringLiteral("view_jobMapHistoricalLocations"));
    screenshot(*screen, QStringLiteral("map_job_full_screen_layers"));
    // The map fitted itself to what it shows now, the day's location with it.
    EXPECT_TRUE(screen->map()->mapView()->camera().visibleBounds().contains(kSpot21));

    // The page's own close button: both selections cleared and the host closed.
    auto* close = north->containerHeader()->findChild<DefaultCloseButton*>();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    clickOn(*close);
    EXPECT_TRUE(layerTaps->state().locations().empty());
    EXPECT_FALSE(locationPages->isWindowActive() || locationPages->isDrawerActive());

    // The follow button: the camera goes to the device on the walk.
    EXPECT_GT(metresBetween(screen->map()->mapView()->camera().center(), kWalk), 200.0);
    clickOn(*screen->followButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return metresBetween(screen->map()->mapView()->camera().center(), kWalk) < 150.0; },
        remainingTestWaitMs()));
    screenshot(*screen, QStringLiteral("map_job_full_screen_following"));

    // Back: home, and the job's page taken back off the stack with the job selected again.
    clickOn(*screen->backButton());
    EXPECT_EQ(router->location(), QStringLiteral("/home_navigation"));
    EXPECT_TRUE(filter->state().layerSelection().empty());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return jobList->state().kind() == JobListState::Kind::itemSelected; },
        remainingTestWaitMs()));
    EXPECT_EQ(jobList->state().selectedJobId(), 31);
    EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());
    static_cast<void>(details);
}

INSTANTIATE_TEST_SUITE_P(Devices, JobLocationDetailsMapOnDisplayTest,
                         ::testing::ValuesIn(kDisplayDevices), &displayDeviceName);

}  // namespace job_location_details_map_on_display_cases
}  // namespace tarnwell::testing
