// The device's position on a map turned 30° on a virtual display, from the geolocation plug-in
// replaying the sample walk, the follow button clicked by real X input, and the screenshots for
// review in the build's screenshot folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/platform/platform_channel.h"
#include "core/presentation/assets/app_assets.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/domain/request_location_permission.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/current_location/presentation/widgets/my_location_layer.h"
#include "location/location_plugin.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "message_router.h"
#include "permissions/permissions_plugin.h"
#include "support/display_devices.h"
#include "support/tile_server.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

using mapview::LatLng;

using testing::DisplayDevice;

// Returns void because the ASSERT macros leave the function with a plain return. A failure ends
// only this helper, and the caller carries on.
void runXdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // This is false as well when xdotool can't be started, so a missing tool is reported here and
    // not as a bad exit code.
    ASSERT_TRUE(process.waitForFinished(tarnwell::testing::remainingTestWaitMs()))
        << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// The map screen's parts for the device's position in a frameless window of a device's size at
// the display's top-left: the local server's satellite tiles turned 30° at zoom 20, the
// position's layer over the plug-ins on a real engine messenger, and the follow button 24 px
// from the right and 100 from the bottom.
class CurrentLocationScreenshotsTest : public ::testing::TestWithParam<DisplayDevice> {
protected:
    // South-west of where the walk starts.
    static constexpr LatLng kStart{-41.28962, 174.77036};

    // The environment, the messenger and the plug-ins come first, because the permission request
    // and the position source further down talk through them.
    void SetUp() override {
        // Qt's cache location follows this variable on Linux, so cached files go to a temporary
        // folder that vanishes with the fixture.
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        qputenv("TARNWELL_POSITION_REPLAY", TARNWELL_SAMPLE_WALK);
        PlatformChannel::setMessenger(router_.messenger());
        LocationPluginRegisterWithRegistrar(&locationPlugin_);
        PermissionsPluginRegisterWithRegistrar(&permissionsPlugin_);
        sl().reset();
        sl().registerSingleton<IAnalyticsService>(analytics_);
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));

        window_ = std::make_unique<QWidget>();
        window_->setWindowFlag(Qt::FramelessWindowHint);
        window_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        view_ = new mapview::MapView(mapview::MapOptions{.initialCenter = kStart,
                                                         .initialZoom = 20,
                                                         .initialRotation = 30,
                                                         .minZoom = 1,
                                                         .maxZoom = 24},
                                     window_.get());
        view_->setGeometry(window_->rect());
        auto tileLayer = std::make_unique<mapview::TileLayer>(
            mapview::TileLayerOptions{
                .urlTemplate = tiles_.urlTemplate(),
                .userAgentPackageName = QStringLiteral("com.example.tarnwell")},
            loader_);
        // The bare pointer is taken before the move, which empties the unique_ptr. It is needed
        // later to ask how many tiles are pending.
        tileLayer_ = tileLayer.get();
        view_->layers().add(std::move(tileLayer));
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        // As a map screen opens: the permission first, then the positions.
        testing::finish(requestLocationPermission(std::make_shared<PermissionService>()));
        source_ =
            std::make_unique<GeolocationPositionSource>(std::make_shared<GeolocationService>());
        // A new cubit shows the location-on icon, and a press in that first state only logs.
        // Unfollowing first gives the button its off icon, lets the click start the following, and
        // keeps the early fixes from moving the map.
        cubit_->unfollowUserLocation();
        // The view's layers take ownership of the new layer. The cast back holds because the
        // object added is the one made right here.
        layer_ =
            static_cast<MyLocationLayer*>(view_->layers().add(std::make_unique<MyLocationLayer>(
                notifier_, cubit_, source_.get(), controller_.get())));
        button_ = new FollowLocation(cubit_, window_.get());
        button_->move(window_->width() - 24 - FollowLocation::kSide,
                      window_->height() - 100 - FollowLocation::kSide);
        window_->show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(window_.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    // The window goes first and takes the view, its layers and the button with it, because the
    // position layer holds a bare pointer to the source. The source follows while the messenger is
    // still set.
    void TearDown() override {
        window_.reset();
        source_.reset();
        PlatformChannel::setMessenger(nullptr);
        qunsetenv("TARNWELL_POSITION_REPLAY");
        AppAssets::setFolder(QString());
        sl().reset();
    }

    // The window as the display shows it, once its tiles are in.
    QImage screenshot(const QString& name) {
        // repaint paints at once and not on a later turn of the event loop, so the pending count
        // is read after a paint with the current camera.
        view_->repaint();
        EXPECT_TRUE(
            testing::waitUntil([this] { return tileLayer_->pendingCount() == 0; }, "the tiles"));
        // The device's suffix tells the pictures of the same view apart between devices.
        return testing::importWindow(*window_, name + QLatin1String(GetParam().suffix));
    }

    // xdotool works in screen coordinates, hence the mapping to global ones. With --sync it waits
    // until the pointer has really moved, so the click of button 1, the left one, lands on the
    // button.
    void clickFollowButton() {
        const QPoint centre = button_->mapToGlobal(button_->rect().center());
        runXdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QString::number(centre.x()), QString::number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
        // The click comes back through the X server, so events must be processed until the icon
        // changes. The wait tells something only when the button showed the off icon before.
        EXPECT_TRUE(testing::waitUntil(
            [this] { return button_->iconKey() == FollowLocation::kLocationOnIcon; },
            "the follow button's press"));
    }

    // Uses the camera of the moment, so the same position gives another point once the map has
    // moved.
    QPointF onScreen(LatLng position) const { return view_->camera().screenPointFor(position); }
    // The button is a child of the window, so its geometry is already in the coordinates of the
    // window's picture.
    QImage buttonIn(const QImage& screenshot) const { return screenshot.copy(button_->geometry()); }

    QTemporaryDir cache_;
    mapview::testing::TileServer tiles_;
    mapview::TileLoader loader_;
    std::shared_ptr<testing::RecordingAnalyticsService> analytics_ =
        std::make_shared<testing::RecordingAnalyticsService>();
    std::shared_ptr<MapDetailsStateNotifier> notifier_ =
        std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<LocationCubit> cubit_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    // Declared before the two registrars, which take its messenger when they are built and are
    // destroyed before it.
    engine::MessageRouter router_;
    TwPluginRegistrar locationPlugin_{"location", router_.messenger()};
    TwPluginRegistrar permissionsPlugin_{"permissions", router_.messenger()};
    std::unique_ptr<GeolocationPositionSource> source_;
    // Borrowed, like view_, tileLayer_ and button_: the window or the view's layers own these
    // objects, so the pointers are stale once TearDown has reset window_.
    MyLocationLayer* layer_ = nullptr;
    std::unique_ptr<QWidget> window_;
    mapview::MapView* view_ = nullptr;
    mapview::TileLayer* tileLayer_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    FollowLocation* button_ = nullptr;
};

TEST_P(CurrentLocationScreenshotsTest, AnUprightMarkerOnATurnedMapFollowsOnceTheButtonIsClicked) {
    // The walk's first fix: heading east, a few metres of accuracy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer_->position().has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(layer_->position()->hasHeading());
    EXPECT_GT(layer_->position()->accuracy, 2.0);
    const QImage unfollowed = screenshot(QStringLiteral("map_current_location"));
    // The pixel is read where the turned camera puts the fix, so this checks both that the marker
    // is drawn and that it sits in the right place.
    EXPECT_EQ(unfollowed.pixelColor(onScreen(layer_->position()->position).toPoint()),
              QColor(0x78, 0x27, 0xFF));
    // While unfollowed, fixes move the marker but not the map, so the centre is still exactly the
    // starting point.
    EXPECT_EQ(view_->camera().center(), kStart);
    EXPECT_EQ(button_->iconKey(), FollowLocation::kLocationOffIcon);

    clickFollowButton();
    EXPECT_EQ(button_->iconKey(), FollowLocation::kLocationOnIcon);
    EXPECT_EQ(cubit_->state(), FollowLocationState());
    // The whole list is compared: the click logged one event, and nothing before it logged any.
    ASSERT_EQ(analytics_->names(), std::vector{FollowLocation::kEvent});

    // The next fixes come a second apart; each move lands on its fix.
    const LatLng clicked = layer_->position()->position;
    // Both conditions are needed. The camera also moves to the fix known at the click, so only a
    // newer fix with the camera on it shows that the map keeps following.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return layer_->position()->position != clicked
                   && view_->camera().center() == layer_->position()->position;
        },
        tarnwell::testing::remainingTestWaitMs()));
    const QImage following = screenshot(QStringLiteral("map_current_location_following"));
    EXPECT_EQ(following.pixelColor(onScreen(layer_->position()->position).toPoint()),
              QColor(0x78, 0x27, 0xFF));
    // Only the button's rectangle is compared, since the map around it has moved anyway.
    EXPECT_NE(buttonIn(following), buttonIn(unfollowed));
    // Following changes the centre alone: the rotation of 30 and the zoom of 20 are those the view
    // was opened with.
    EXPECT_EQ(view_->camera().rotation(), 30.0);
    EXPECT_EQ(view_->camera().zoom(), 20.0);
}

INSTANTIATE_TEST_SUITE_P(Devices, CurrentLocationScreenshotsTest,
                         ::testing::ValuesIn(testing::kDisplayDevices),
                         &testing::displayDeviceName);

}  // namespace
}  // namespace tarnwell
