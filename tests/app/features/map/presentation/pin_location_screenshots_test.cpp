// The pin-location screen on a virtual display, opened by its route: the geolocation plug-in
// replaying the sample walk, the local tile server's basemap through the forms engine's map
// settings, the pin placed and dragged with real X input from xdotool, and the screenshots for
// review in the build's screenshot folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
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
#include "test_deadline.h"
#include "wait_until.h"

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
    ASSERT_TRUE(process.waitForFinished(tarnwell::testing::remainingTestWaitMs()))
        << arguments.join(' ').toStdString();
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
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(window_.get(), tarnwell::testing::remainingTestWaitMs()));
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
            EXPECT_TRUE(
                testing::waitUntil([tiles] { return tiles->pendingCount() == 0; }, "the tiles"));
        }
        return testing::importWindow(*window_, name + QLatin1String(GetParam().suffix));
    }
    QImage screenshotOfWindow(const QString& name) {
        return testing::importWindow(*window_, name + QLatin1String(GetParam().suffix));
    }
    // The dialog is a window of its own: the display's part under the screen, dialog included,
    // once every window shown is on the display and drawn to rest.
    void screenshotOfDisplay(const QString& name) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                EXPECT_TRUE(
                    QTest::qWaitForWindowExposed(window, tarnwell::testing::remainingTestWaitMs()));
                EXPECT_TRUE(testing::waitUntilDrawnAtRest(*window));
            }
        }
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
        // Apart from the next input by more than a double click's time, so that each click is
        // one of its own; a slower machine only sets them further apart.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
    // Pressed, moved in steps with the event loop turning between them, and released; paced as
    // a hand moves, which a slower machine only makes slower.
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
    ASSERT_TRUE(testing::waitUntil([this] { return screen()->isMapReady(); }, "the map"));
    ASSERT_TRUE(screen()->currentPosition());
    const LatLng device = *screen()->currentPosition();
    // The camera's move onto the device ends there, at the ready zoom; it may be centred there
    // before its zoom has come in.
    EXPECT_TRUE(testing::waitUntil(
        [&] {
            const mapview::MapCamera& camera = screen()->mapView()->camera();
            return near(camera.center(), device, 1e-6)
                   && std::abs(camera.zoom() - PinLocationCamera::kReadyZoom) < 1e-9;
        },
        "the map centred on the device at the ready zoom"));
    EXPECT_DOUBLE_EQ(screen()->mapView()->camera().zoom(), PinLocationCamera::kReadyZoom);
    EXPECT_TRUE(screen()->locationButton()->isVisible());
    EXPECT_FALSE(screen()->doneButton()->isEnabled());
    screenshot(QStringLiteral("map_pin_start"));

    // Two clicks: one pin, where the second one fell.
    const QSize mapSize = screen()->mapView()->size();
    const QPoint first(mapSize.width() / 3, mapSize.height() / 2);
    const QPoint second(mapSize.width() / 2, mapSize.height() * 2 / 3);
    clickAt(onMap(first));
    ASSERT_TRUE(testing::waitUntil([&] { return pin().has_value(); }, "the first click's pin"));
    EXPECT_LT((pinOnMap() - first).manhattanLength(), 3);
    clickAt(onMap(second));
    EXPECT_TRUE(testing::waitUntil([&] { return (pinOnMap() - second).manhattanLength() < 3; },
                                   "the pin moved by the click"));
    EXPECT_EQ(screen()->geometryEditor().currentPoints().size(), 1u);
    EXPECT_TRUE(screen()->doneButton()->isEnabled());
    EXPECT_TRUE(screen()->undoButton()->hasAction());
    screenshot(QStringLiteral("map_pin_placed"));

    // A drag of the pin takes it along.
    const QPoint dropped = second + QPoint(60, -80);
    dragFromTo(onMap(second), onMap(dropped));
    EXPECT_TRUE(testing::waitUntil([&] { return (pinOnMap() - dropped).manhattanLength() < 4; },
                                   "the pin at the drop"));
    const LatLng afterDrag = *pin();

    // Undo brings the clicked place back and lights redo; redo returns to the drop.
    clickAt(globalCentreOf(*screen()->undoButton()));
    EXPECT_TRUE(testing::waitUntil([&] { return (pinOnMap() - second).manhattanLength() < 3; },
                                   "the undone drag"));
    EXPECT_TRUE(screen()->redoButton()->hasAction());
    screenshot(QStringLiteral("map_pin_undone"));
    clickAt(globalCentreOf(*screen()->redoButton()));
    EXPECT_TRUE(
        testing::waitUntil([&] { return near(*pin(), afterDrag, 1e-9); }, "the redone drag"));
    EXPECT_FALSE(screen()->redoButton()->hasAction());

    // "Cancel" after a change asks first; its own "Cancel" keeps the screen.
    clickAt(globalCentreOf(*screen()->cancelButton()));
    ASSERT_TRUE(testing::waitUntil([this] { return bool(screen()->discardDialog()); },
                                   "the discard dialog"));
    screenshotOfDisplay(QStringLiteral("map_pin_discard"));
    auto* stay = screen()->discardDialog()->findChild<QPushButton*>(QStringLiteral("Cancel"));
    ASSERT_NE(stay, nullptr);
    clickAt(globalCentreOf(*stay));
    EXPECT_TRUE(testing::waitUntil([this] { return screen() && !screen()->discardDialog(); },
                                   "the discard dialog closed"));
    ASSERT_NE(screen(), nullptr);

    // "Done" goes home with the point stored.
    clickAt(globalCentreOf(*screen()->doneButton()));
    EXPECT_TRUE(testing::waitUntil(
        [this] { return navigator_->location() == QStringLiteral("/home_navigation"); },
        "the home screen"));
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
