// The pin-location screen on a virtual display, opened by its route: the geolocation plug-in
// replaying the sample walk, the local tile server's basemap through the forms engine's map
// settings, the pin placed and dragged with real X input from xdotool, and the screenshots for
// review in the build's screenshot folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/features/app_menu_bar/domain/i_job_list_state_resetter.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/map/presentation/pages/pin_location_screen.h"
#include "features/map/presentation/utils/pin_location_camera.h"
#include "location/location_plugin.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "message_router.h"
#include "permissions/permissions_plugin.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "support/tile_server.h"

namespace tarnwell {
namespace {

using mapview::LatLng;
using testing::DisplayDevice;

// xdotool speaks device pixels, the widgets logical ones.
QStringList pinDevicePoint(QPoint global) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    return {QString::number(qRound(global.x() * ratio)),
            QString::number(qRound(global.y() * ratio))};
}

void runPinXdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

class PinHomeResetter final : public IJobListStateResetter {
public:
    void resetJobListStates(QWidget*) override {}
};

class PinLocationScreenshotsTest : public ::testing::TestWithParam<DisplayDevice> {
protected:
    void SetUp() override {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        qputenv("TARNWELL_POSITION_REPLAY", TARNWELL_SAMPLE_WALK);
        testing::loadAppFontsOnce();
        PlatformChannel::setMessenger(router_.messenger());
        LocationPluginRegisterWithRegistrar(&locationPlugin_);
        PermissionsPluginRegisterWithRegistrar(&permissionsPlugin_);
        sl().reset();
        sl().registerSingleton<quillmere::IGeolocation>(std::make_shared<GeolocationService>());
        sl().registerSingleton<quillmere::IPermissions>(std::make_shared<PermissionService>());
        sl().registerSingleton<AdhocJobParameterNotifier>(notifier_);
        // What the home screen needs to stand, where "Done" leads.
        sl().registerSingleton<IAnalyticsService>(analytics_);
        sl().registerSingleton<AppMenuBarCubit>(std::make_shared<AppMenuBarCubit>(analytics_));
        sl().registerSingleton<IJobListStateResetter>(std::make_shared<PinHomeResetter>());
        sl().registerFactory<DataSynchronisationManagementCubit>([] {
            return std::make_shared<DataSynchronisationManagementCubit>(
                ManualSynchronisationOperations{});
        });
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        quillmere::FormsEngineSettings settings;
        settings.mapSettings.urlTemplate = tiles_.urlTemplate();
        settings.mapSettings.userAgentPackageName = QStringLiteral("com.example.tarnwell");
        quillmere::FormsEngine::setSettings(settings);
        // The plus button's start, nothing pinned yet.
        AdhocJobParams params;
        params.erpInstanceId = 7;
        params.userId = 3;
        notifier_->setAdhocJobParams(params);
        notifier_->setCreationMethod(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);

        window_ = std::make_unique<QWidget>();
        window_->setWindowFlag(Qt::FramelessWindowHint);
        window_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        auto* column = new QVBoxLayout(window_.get());
        column->setContentsMargins(0, 0, 0, 0);
        navigator_ = new AppRouter(window_.get());
        column->addWidget(navigator_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override {
        window_.reset();
        PlatformChannel::setMessenger(nullptr);
        qunsetenv("TARNWELL_POSITION_REPLAY");
        AppAssets::setFolder(QString());
        quillmere::FormsEngine::setSettings(quillmere::FormsEngineSettings{});
        sl().reset();
    }

    PinLocationScreen* screen() const {
        return qobject_cast<PinLocationScreen*>(navigator_->currentPage());
    }
    // The window as the display shows it, once its tiles are in.
    QImage screenshot(const QString& name) {
        auto* basemap =
            dynamic_cast<quillmere::EngineBasemapLayer*>(screen()->mapView()->layers().at(0));
        auto* tiles = basemap ? dynamic_cast<mapview::TileLayer*>(basemap->basemap()) : nullptr;
        if (tiles) {
            EXPECT_TRUE(QTest::qWaitFor([tiles] { return tiles->pendingCount() == 0; }, 10000));
        }
        QTest::qWait(mapview::TileLayer::kFadeMs + 200);
        return testing::importWindow(*window_, name + QLatin1String(GetParam().suffix));
    }
    QImage screenshotOfWindow(const QString& name) {
        QTest::qWait(300);
        return testing::importWindow(*window_, name + QLatin1String(GetParam().suffix));
    }
    // The dialog is a window of its own: the display's part under the screen, dialog included.
    void screenshotOfDisplay(const QString& name) {
        QTest::qWait(500);
        const qreal ratio = qGuiApp->devicePixelRatio();
        const QString path = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR))
                                 .filePath(name + QLatin1String(GetParam().suffix) + ".png");
        QProcess::execute(
            QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
             QStringLiteral("%1x%2+0+0")
                 .arg(qRound(window_->width() * ratio))
                 .arg(qRound(window_->height() * ratio)),
             path});
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
    QPoint onMap(QPoint local) const { return screen()->mapView()->mapToGlobal(local); }
    QPoint globalCentreOf(const QWidget& widget) const {
        return widget.mapToGlobal(widget.rect().center());
    }
    void clickAt(QPoint global) {
        QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("--sync")};
        arguments << pinDevicePoint(global) << QStringLiteral("click") << QStringLiteral("1");
        runPinXdotool(arguments);
        QTest::qWait(600);
    }
    // Pressed, moved in steps with the event loop turning between them, and released.
    void dragFromTo(QPoint from, QPoint to) {
        // Without --sync: the pointer may stand there already, and --sync waits for a move.
        QStringList press{QStringLiteral("mousemove")};
        press << pinDevicePoint(from);
        runPinXdotool(press);
        QTest::qWait(100);
        runPinXdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTest::qWait(100);
        for (int step = 1; step <= 8; ++step) {
            QStringList move{QStringLiteral("mousemove")};
            move << pinDevicePoint(from + (to - from) * step / 8);
            runPinXdotool(move);
            QTest::qWait(50);
        }
        runPinXdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTest::qWait(600);
    }
    std::optional<LatLng> pin() const {
        const auto& points = screen()->geometryEditor().currentPoints();
        return points.empty() ? std::nullopt : std::optional<LatLng>(points.front());
    }
    QPoint pinOnMap() const {
        return screen()->mapView()->camera().screenPointFor(*pin()).toPoint();
    }
    static bool near(LatLng a, LatLng b, double tolerance) {
        return std::abs(a.latitude - b.latitude) < tolerance
               && std::abs(a.longitude - b.longitude) < tolerance;
    }

    QTemporaryDir cache_;
    mapview::testing::TileServer tiles_;
    engine::MessageRouter router_;
    TwPluginRegistrar locationPlugin_{"location", router_.messenger()};
    TwPluginRegistrar permissionsPlugin_{"permissions", router_.messenger()};
    std::shared_ptr<testing::RecordingAnalyticsService> analytics_ =
        std::make_shared<testing::RecordingAnalyticsService>();
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::unique_ptr<QWidget> window_;
    AppRouter* navigator_ = nullptr;
};

TEST_P(PinLocationScreenshotsTest, ThePinIsPlacedDraggedAndStoredWithRealInput) {
    navigator_->goNamed(AppRoutes::kPinLocationScreen);
    ASSERT_NE(screen(), nullptr);
    // Until the replayed walk gives its first fix, the spinner stands alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen()->isMapReady(); }, 10000));
    QTest::qWait(mapview::AnimatedMapController::kDefaultDurationMs + 200);
    ASSERT_TRUE(screen()->currentPosition());
    const LatLng device = *screen()->currentPosition();
    EXPECT_TRUE(near(screen()->mapView()->camera().center(), device, 1e-6));
    EXPECT_DOUBLE_EQ(screen()->mapView()->camera().zoom(), PinLocationCamera::kReadyZoom);
    EXPECT_TRUE(screen()->locationButton()->isVisible());
    EXPECT_FALSE(screen()->doneButton()->isEnabled());
    screenshot(QStringLiteral("map_pin_start"));

    // Two clicks: one pin, where the second one fell.
    const QSize mapSize = screen()->mapView()->size();
    const QPoint first(mapSize.width() / 3, mapSize.height() / 2);
    const QPoint second(mapSize.width() / 2, mapSize.height() * 2 / 3);
    clickAt(onMap(first));
    ASSERT_TRUE(pin());
    EXPECT_LT((pinOnMap() - first).manhattanLength(), 3);
    clickAt(onMap(second));
    EXPECT_EQ(screen()->geometryEditor().currentPoints().size(), 1u);
    EXPECT_LT((pinOnMap() - second).manhattanLength(), 3);
    EXPECT_TRUE(screen()->doneButton()->isEnabled());
    EXPECT_TRUE(screen()->undoButton()->hasAction());
    screenshot(QStringLiteral("map_pin_placed"));

    // A drag of the pin takes it along.
    const QPoint dropped = second + QPoint(60, -80);
    dragFromTo(onMap(second), onMap(dropped));
    EXPECT_LT((pinOnMap() - dropped).manhattanLength(), 4);
    const LatLng afterDrag = *pin();

    // Undo brings the clicked place back and lights redo; redo returns to the drop.
    clickAt(globalCentreOf(*screen()->undoButton()));
    EXPECT_LT((pinOnMap() - second).manhattanLength(), 3);
    EXPECT_TRUE(screen()->redoButton()->hasAction());
    screenshot(QStringLiteral("map_pin_undone"));
    clickAt(globalCentreOf(*screen()->redoButton()));
    EXPECT_TRUE(near(*pin(), afterDrag, 1e-9));
    EXPECT_FALSE(screen()->redoButton()->hasAction());

    // "Cancel" after a change asks first; its own "Cancel" keeps the screen.
    clickAt(globalCentreOf(*screen()->cancelButton()));
    ASSERT_TRUE(screen()->discardDialog());
    screenshotOfDisplay(QStringLiteral("map_pin_discard"));
    auto* stay = screen()->discardDialog()->findChild<QPushButton*>(QStringLiteral("Cancel"));
    ASSERT_NE(stay, nullptr);
    clickAt(globalCentreOf(*stay));
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(screen()->discardDialog());

    // "Done" goes home with the point stored.
    clickAt(globalCentreOf(*screen()->doneButton()));
    EXPECT_EQ(navigator_->location(), QStringLiteral("/home_navigation"));
    screenshotOfWindow(QStringLiteral("map_pin_done_home"));
    ASSERT_TRUE(notifier_->hasPinnedLocation());
    EXPECT_TRUE(
        near({*notifier_->pinnedLatitude(), *notifier_->pinnedLongitude()}, afterDrag, 1e-9));
    EXPECT_TRUE(
        near({*notifier_->adhocJobParams()->latitude, *notifier_->adhocJobParams()->longitude},
             afterDrag, 1e-9));
}

INSTANTIATE_TEST_SUITE_P(Devices, PinLocationScreenshotsTest,
                         ::testing::ValuesIn(testing::kDisplayDevices),
                         &testing::displayDeviceName);

}  // namespace
}  // namespace tarnwell
