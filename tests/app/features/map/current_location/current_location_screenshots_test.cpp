// The device's position on a map turned 30° on a virtual display, the follow button clicked by
// real X input, and the screenshots for review in the build's screenshot folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/presentation/assets/app_assets.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/current_location/presentation/widgets/my_location_layer.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "support/hand_fed_position_source.h"
#include "support/tile_server.h"

namespace tarnwell {
namespace {

using mapview::LatLng;

struct Device {
    const char* name;
    QSize size;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

void runXdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// The map screen's parts for the device's position in a frameless window of a device's size at
// the display's top-left: the local server's satellite tiles turned 30°, the position's layer,
// and the follow button 24 px from the right and 100 from the bottom.
class CurrentLocationScreenshotsTest : public ::testing::TestWithParam<Device> {
protected:
    static constexpr LatLng kStart{-41.2865, 174.7762};

    void SetUp() override {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        sl().reset();
        sl().registerSingleton<IAnalyticsService>(analytics_);
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));

        window_ = std::make_unique<QWidget>();
        window_->setWindowFlag(Qt::FramelessWindowHint);
        window_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        view_ = new mapview::MapView(mapview::MapOptions{.initialCenter = kStart,
                                                         .initialZoom = 17,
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
        tileLayer_ = tileLayer.get();
        view_->layers().add(std::move(tileLayer));
        controller_ = std::make_unique<mapview::AnimatedMapController>(view_);
        cubit_->unfollowUserLocation();
        view_->layers().add(
            std::make_unique<MyLocationLayer>(notifier_, cubit_, &source_, controller_.get()));
        button_ = new FollowLocation(cubit_, window_.get());
        button_->move(window_->width() - 24 - FollowLocation::kSide,
                      window_->height() - 100 - FollowLocation::kSide);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override {
        window_.reset();
        AppAssets::setFolder(QString());
        sl().reset();
    }

    // The window as the display shows it, once its tiles are in.
    QImage screenshot(const QString& name) {
        view_->repaint();
        EXPECT_TRUE(QTest::qWaitFor([this] { return tileLayer_->pendingCount() == 0; }, 10000));
        QTest::qWait(mapview::TileLayer::kFadeMs + 200);
        const QString path = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR))
                                 .filePath(name + QLatin1String(GetParam().name) + ".png");
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QString::number(window_->winId()), path});
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    void clickFollowButton() {
        const QPoint centre = button_->mapToGlobal(button_->rect().center());
        runXdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QString::number(centre.x()), QString::number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(200);
    }

    QPointF onScreen(LatLng position) const { return view_->camera().screenPointFor(position); }

    QTemporaryDir cache_;
    mapview::testing::TileServer tiles_;
    mapview::TileLoader loader_;
    std::shared_ptr<testing::RecordingAnalyticsService> analytics_ =
        std::make_shared<testing::RecordingAnalyticsService>();
    std::shared_ptr<MapDetailsStateNotifier> notifier_ =
        std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<LocationCubit> cubit_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    mapview::testing::HandFedPositionSource source_;
    std::unique_ptr<QWidget> window_;
    mapview::MapView* view_ = nullptr;
    mapview::TileLayer* tileLayer_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    FollowLocation* button_ = nullptr;
};

TEST_P(CurrentLocationScreenshotsTest, AnUprightMarkerOnATurnedMapFollowsOnceTheButtonIsClicked) {
    const LatLng walked{-41.28662, 174.77648};
    source_.feed(walked, 45.0, 60.0);
    const QImage unfollowed = screenshot(QStringLiteral("map_current_location"));
    const QPointF marker = onScreen(walked);
    EXPECT_EQ(view_->camera().center(), kStart);
    EXPECT_EQ(unfollowed.pixelColor(marker.toPoint()), QColor(0x78, 0x27, 0xFF));
    EXPECT_EQ(button_->iconKey(), FollowLocation::kLocationOffIcon);

    clickFollowButton();
    EXPECT_EQ(button_->iconKey(), FollowLocation::kLocationOnIcon);
    EXPECT_EQ(cubit_->state(), FollowLocationState());
    ASSERT_EQ(analytics_->names(), std::vector{FollowLocation::kEvent});

    const LatLng next{-41.28671, 174.77671};
    source_.feed(next, 30.0, 75.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view_->camera().center() == next; }, 2000));
    const QImage following = screenshot(QStringLiteral("map_current_location_following"));
    EXPECT_EQ(following.pixelColor(onScreen(next).toPoint()), QColor(0x78, 0x27, 0xFF));
    EXPECT_EQ(view_->camera().rotation(), 30.0);
}

const Device kDevices[] = {
    {"", {1280, 800}},
    {"_phone", {412, 860}},
    {"_tablet_portrait", {800, 1280}},
};

INSTANTIATE_TEST_SUITE_P(Devices, CurrentLocationScreenshotsTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) {
                             const std::string name = info.param.name;
                             return name.empty() ? std::string("tablet_landscape") : name.substr(1);
                         });

}  // namespace
}  // namespace tarnwell
