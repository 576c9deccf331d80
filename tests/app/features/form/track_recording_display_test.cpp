// A walk recorded with the track-location question on a virtual display: the geolocation
// plug-in replaying an NMEA walk, the permissions plug-in, the display held awake through a
// screensaver service on a private session bus, the job's map folder of the file storage
// manager below a temporary support folder, the downloads folder from XDG_DOWNLOAD_DIR and the
// satellite basemap and its credits from the local server. Record, pause, drag, record, stop; then
// the question's map of the two runs, its screenshots in the three device classes.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QVBoxLayout>

#include "core/config/map_constants.h"
#include "core/config/tile_layer_constants.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/services/device/device_folders_service.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/keep_screen_awake_service.h"
#include "core/services/device/permission_service.h"
#include "dev_server_process.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/domain/forms_engine_factory.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "location/location_plugin.h"
#include "mapview/map_view.h"
#include "mapview/polyline_layer.h"
#include "mapview/tile_layer.h"
#include "message_router.h"
#include "permissions/permissions_plugin.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/custom_widgets/map/location_recorder.h"
#include "quillmere/src/custom_widgets/map/location_tracker_pill.h"
#include "quillmere/src/custom_widgets/map/track_location_map.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/register_element_widgets.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_widget.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/global/overlay_manager.h"
#include "quillmere/src/reusable_widgets/overlay_layer_widget.h"
#include "support/fake_screen_saver.h"
#include "support/private_session_bus.h"
#include "support/scoped_data_home.h"
#include "support/settle_form.h"
#include "test_deadline.h"

namespace tarnwell::testing {

namespace track_recording_cases {

// Becomes a folder in the path of the track: instance 7 and job 77 give
// ".../media/7/77/map/location.txt".
constexpr qint64 kWalkJobId = 77;

// The tests only use the "walk" question; the text question above it gives the form ordinary
// content for the recorder panel to be dragged over.
const QString kWalkForm = QStringLiteral(R"({
  "type": "dynamic_form", "id": "route_check",
  "args": {"children": [
    {"type": "text_question", "id": "route", "args": {"caption": "Route name"}},
    {"type": "location_question", "id": "walk", "args": {"caption": "Route walked"}}
  ]}
})");

// The name starts the variable part of a screenshot's file name: "tablet_portrait" gives
// "track_recording_tablet_portrait_paused".
struct DeviceWindow {
    const char* name;
    QSize size;
};

// Binds an engine interface to the application's implementation. A factory is registered, not an
// object, so no Implementation is constructed by this call itself.
template <typename Service, typename Implementation>
void useEngineDeviceService() {
    quillmere::EngineServices::locator().registerFactory(
        typeid(Service), [](const std::any&) { return std::make_shared<Implementation>(); });
}

class TrackRecordingDisplayTest : public ::testing::Test {
protected:
    // Done once for the suite because fonts and element widgets are registered for the whole
    // process. The widgets must be known before a test builds a view from kWalkForm.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        quillmere::registerElementWidgets();
    }

    void SetUp() override {
        ASSERT_TRUE(dataHome_.isValid());
        ASSERT_FALSE(bus_.address().isEmpty()) << "dbus-daemon did not start";
        // Before anything asks for the session bus: the keep-awake seam finds this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().toUtf8());
        // The fake gets a connection of its own under the name and path a desktop's screensaver
        // service uses, so the keep-awake calls reach it over D-Bus and are recorded in
        // screenSaver_.calls.
        screenSaverBus_ = bus_.connect(QStringLiteral("track-screensaver"));
        ASSERT_TRUE(screenSaverBus_.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(screenSaverBus_.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                   &screenSaver_, QDBusConnection::ExportAllSlots));

        downloads_ = dataHome_.path() + "/Downloads";
        ASSERT_TRUE(QDir().mkpath(downloads_));
        // Sends the export below the temporary home, where the test looks for it, instead of into
        // the user's own downloads folder.
        qputenv("XDG_DOWNLOAD_DIR", downloads_.toUtf8());
        qputenv("TARNWELL_POSITION_REPLAY", TARNWELL_WALK_FIXTURE);
        // A value inherited from the calling shell must not decide whether the recorder may use
        // the location.
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        // Both plug-ins attach to the messenger of router_, and the application's channel is then
        // pointed at that same messenger, so calls from the device services are answered inside
        // this process.
        LocationPluginRegisterWithRegistrar(&locationRegistrar_);
        PermissionsPluginRegisterWithRegistrar(&permissionsRegistrar_);
        PlatformChannel::setMessenger(router_.messenger());
        useEngineDeviceService<quillmere::IGeolocation, GeolocationService>();
        useEngineDeviceService<quillmere::IPermissions, PermissionService>();
        useEngineDeviceService<quillmere::IKeepScreenAwake, KeepScreenAwakeService>();
        useEngineDeviceService<quillmere::IDeviceFolders, DeviceFoldersService>();

        // Started before baseUrl() is read below.
        server_.start();
        // The instance name and id make up the first folders of the track's path, so they have to
        // agree with the "/HVDC-PROD/media/7/" the first test expects.
        storage_->switchInstance(QStringLiteral("HVDC-PROD"), 7);
        // The application's satellite basemap and its credits, from the local server.
        MapConstants::setMapsEndpoint(server_.baseUrl());
        // Set after the endpoint, so that satellite() is evaluated with the local server already
        // in place.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        engine_ = createFormsEngine();
        // Yields a builder, not a view. openForm calls it for each window, so the engine and the
        // recorded track carry over when a test reopens the form at another size.
        formView_ = engine_->open(kWalkJobId, kWalkForm, quillmere::AppMode::prod, nullptr, {},
                                  nullptr, storage_);
    }

    void TearDown() override {
        // The overlay goes while the window still exists, followed by the view and then the
        // window.
        quillmere::OverlayManager::instance().deleteOverlay();
        view_.reset();
        window_.reset();
        // No event loop is running here, so objects released with deleteLater would otherwise
        // linger past the fixture members they may still refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The messenger belongs to router_, which dies with the fixture, while PlatformChannel
        // keeps its setting beyond it.
        PlatformChannel::setMessenger(nullptr);
        screenSaverBus_.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("track-screensaver"));
        qunsetenv("TARNWELL_POSITION_REPLAY");
        qunsetenv("XDG_DOWNLOAD_DIR");
        MapConstants::setMapsEndpoint({});
    }

    // May be called again within a test for another size, provided the overlay and the old view
    // have been removed first. It returns void because gtest's ASSERT macros require that.
    void openForm(QSize size) {
        window_ = std::make_unique<QWidget>();
        window_->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window_.get());
        column->setContentsMargins(16, 16, 16, 16);
        window_->resize(size);
        // One side under 550 is enough for the small theme: 390 by 844 is small, while 1280 by 800
        // and 800 by 1280 are both large.
        const auto theme =
            std::make_shared<const quillmere::EngineTheme>(EngineThemeAdapter::fromTheme(
                size.width() < 550 || size.height() < 550 ? smallTheme() : largeTheme()));
        quillmere::ElementContext context =
            quillmere::ElementContext(window_.get(), QSizeF(size), theme)
                .withScheduler(&scheduler_);
        view_ = formView_(context);
        // The builder wraps the form's view in a keyed view, so the widget has to be taken from
        // its child. A different wrapping gives null and stops at the assertion.
        const auto* keyed = dynamic_cast<quillmere::KeyedView*>(view_.get());
        const auto* built =
            keyed ? dynamic_cast<quillmere::ElementWidgetView*>(keyed->child()) : nullptr;
        ASSERT_NE(built, nullptr);
        // The form fills the window, as a form's page does.
        column->addWidget(built->widget(), 1);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), remainingTestWaitMs()));
        settle();
    }
    void settle() { settleForm(scheduler_); }
    // Settles the form before each check, so changes made by arriving positions or replies are
    // built into the widgets before done looks at them. Returns false when the remaining wait time
    // runs out, which is why callers assert on it.
    bool settles(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                settle();
                return done();
            },
            remainingTestWaitMs());
    }
    // The panel lives in the window's overlay and not in the form, so it is searched for among the
    // overlay's entries. Null means no panel is shown, as after stop(); look it up afresh after
    // reopening the form.
    quillmere::LocationRecorder* recorder() const {
        for (QWidget* view : quillmere::OverlayLayerWidget::of(window_.get())->entryViews()) {
            if (auto* shown = qobject_cast<quillmere::LocationRecorder*>(view)) {
                return shown;
            }
        }
        return nullptr;
    }
    quillmere::TrackLocationQuestionWidget* question() const {
        return window_->findChild<quillmere::TrackLocationQuestionWidget*>();
    }
    // Empty while the question, its value or the track object behind the value is missing, so it
    // can be polled from the moment the form opens.
    QString trackPath() const {
        const quillmere::TrackLocationQuestionWidget* walk = question();
        return walk && walk->value() && *walk->value() ? (*walk->value())->path() : QString();
    }
    // Reads the whole file anew on each call because the recording keeps growing. A file that
    // cannot be opened counts as empty, so a wait on the record count simply sees 0 until then.
    QByteArray trackBytes() const {
        QFile file(trackPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Counts the quoted key, one per recorded position, which avoids parsing a file that is not
    // one JSON document.
    int recordsIn(const QByteArray& bytes) const { return int(bytes.count("\"Latitude\"")); }
    void capture(const QString& name) {
        settle();
        saveScreenshot(window_.get(), QStringLiteral("track_recording_") + name);
    }
    // Until the question's map has every tile it shows.
    void waitForTiles() {
        ASSERT_TRUE(settles([this] {
            const quillmere::TrackLocationMap* map = question()->map();
            if (map == nullptr || map->mapView() == nullptr) {
                return false;
            }
            // Paints at once, so that a count of zero is not taken from a map that has yet to draw
            // and ask for its tiles.
            map->mapView()->repaint();
            // The basemap is expected as the bottom layer, wrapping the tile layer that knows what
            // is pending. If either cast fails, the wait goes on until it times out.
            auto* basemap =
                dynamic_cast<quillmere::EngineBasemapLayer*>(map->mapView()->layers().at(0));
            auto* tiles = basemap ? dynamic_cast<mapview::TileLayer*>(basemap->basemap()) : nullptr;
            return tiles != nullptr && tiles->pendingCount() == 0;
        })) << "the map's tiles";
    }

    ScopedDataHome dataHome_;
    PrivateSessionBus bus_;
    // QDBusConnection has no default constructor, so this begins as an unconnected placeholder and
    // SetUp assigns the real connection.
    QDBusConnection screenSaverBus_{QString()};
    FakeScreenSaver screenSaver_;
    QString downloads_;
    // Has to precede the two registrars, whose initialisers take its messenger.
    engine::MessageRouter router_;
    TwPluginRegistrar locationRegistrar_{"location", router_.messenger()};
    TwPluginRegistrar permissionsRegistrar_{"permissions", router_.messenger()};
    DevServerProcess server_;
    std::shared_ptr<FileStorageManager> storage_ = std::make_shared<FileStorageManager>();
    std::shared_ptr<quillmere::FormsEngine> engine_;
    quillmere::ViewBuilder formView_;
    // The element contexts hold a plain pointer to this, so it is declared before the window and
    // the view and outlives both.
    quillmere::RefreshScheduler scheduler_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<quillmere::ElementView> view_;
};

TEST_F(TrackRecordingDisplayTest, AReplayedWalkRecordedInTwoRunsIsExportedAndDrawn) {
    openForm({390, 844});
    // Both the panel and its file path must be there before the path is checked and recording
    // starts. The panel pointer taken next is used only up to stop().
    ASSERT_TRUE(settles([this] { return recorder() && !recorder()->trackerPath().isEmpty(); }));
    quillmere::LocationRecorder* panel = recorder();
    EXPECT_TRUE(trackPath().startsWith(dataHome_.path()));
    EXPECT_TRUE(trackPath().endsWith("/HVDC-PROD/media/7/77/map/location.txt"))
        << trackPath().toStdString();
    capture("phone_paused_at_start");

    panel->playPause();
    // The walk keeps replaying while the test polls, so the count may pass 6 between two checks;
    // hence a lower bound and not equality.
    ASSERT_TRUE(settles([this] { return recordsIn(trackBytes()) >= 6; }));
    capture("phone_running");
    panel->playPause();
    ASSERT_TRUE(settles([this] { return question()->map() != nullptr; }));
    // Read after the pause, when no more positions are being added, so it can serve as the
    // baseline for the second run.
    const int firstRun = recordsIn(trackBytes());
    capture("phone_paused");

    // Dragged up over the form, the copy at alpha 60 follows while the panel's place is empty.
    quillmere::LocationTrackerPill* pill = panel->content();
    // Positions are in the pill's own coordinates, where a negative y lies above it. The drag ends
    // 50 pixels to the right of the press and 330 above it.
    QTest::mousePress(pill, Qt::LeftButton, {}, QPoint(10, 30));
    QTest::mouseMove(pill, QPoint(40, -150));
    QTest::mouseMove(pill, QPoint(60, -300));
    ASSERT_NE(panel->dragCopy(), nullptr);
    capture("phone_dragging");
    QTest::mouseRelease(pill, Qt::LeftButton, {}, QPoint(60, -300));
    capture("phone_dragged");

    panel->playPause();
    // Counted from the first run, because the file holds both: with 6 records before, this waits
    // for 10.
    ASSERT_TRUE(settles([this, firstRun] { return recordsIn(trackBytes()) >= firstRun + 4; }));
    // One call for each toggle so far: inhibit at the first start, release at the pause, inhibit
    // at the second start. Stopping adds the fourth, a release.
    EXPECT_EQ(screenSaver_.calls.size(), 3u) << screenSaver_.calls.join(", ").toStdString();
    panel->stop();
    // The exported files are waited for, since they need not exist yet when stop() returns.
    ASSERT_TRUE(settles([this] {
        return QFileInfo::exists(downloads_ + "/tracks_with_timestamps.kml")
               && QFileInfo::exists(downloads_ + "/location.txt");
    }));
    EXPECT_EQ(recorder(), nullptr);
    EXPECT_EQ(screenSaver_.calls.size(), 4u);
    EXPECT_TRUE(screenSaver_.calls.back().startsWith("UnInhibit"));

    const QByteArray track = trackBytes();
    // Each run opens with '&', so two runs give two of them. The next check shows that the mark
    // stands before the first record too and is not just a separator.
    EXPECT_EQ(track.count('&'), 2);
    EXPECT_TRUE(track.startsWith("&{\"Latitude\":  \"-41.29"));
    QFile copy(downloads_ + "/location.txt");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), track);
    QFile kml(downloads_ + "/tracks_with_timestamps.kml");
    ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
    const QByteArray document = kml.readAll();
    // The export has one placemark per run and one time per recorded position, so runs of 6 and 4
    // would give 2 placemarks and 10 times.
    EXPECT_EQ(document.count("<Placemark>"), 2);
    EXPECT_EQ(document.count("<when>"), recordsIn(track));

    ASSERT_TRUE(settles([this] {
        const quillmere::TrackLocationMap* map = question()->map();
        // One polyline per run: the pause must not be bridged by a line joining the two.
        return map && map->polylineLayer()->polylines().size() == 2 && question()->isMapReady();
    }));
    waitForTiles();
    capture("phone_question");
}

// Records once in the phone window and then reopens the same form in the two tablet sizes, which
// also shows that a stored track comes back in a new window without being recorded again.
TEST_F(TrackRecordingDisplayTest, TheQuestionAndThePanelInEachDeviceClass) {
    openForm({390, 844});
    ASSERT_TRUE(settles([this] { return recorder() && !recorder()->trackerPath().isEmpty(); }));
    capture("phone_button");
    recorder()->playPause();
    ASSERT_TRUE(settles([this] { return recordsIn(trackBytes()) >= 8; }));
    recorder()->playPause();
    ASSERT_TRUE(settles([this] { return question()->map() && question()->isMapReady(); }));

    for (const DeviceWindow& device : {DeviceWindow{"tablet_landscape", {1280, 800}},
                                       DeviceWindow{"tablet_portrait", {800, 1280}}}) {
        // Names the device in failure messages, including those raised inside openForm and
        // waitForTiles.
        SCOPED_TRACE(device.name);
        // Same order as in TearDown: overlay, then view, and openForm then replaces the old
        // window.
        quillmere::OverlayManager::instance().deleteOverlay();
        view_.reset();
        openForm(device.size);
        // The map has to appear before anything is recorded in this window, so it can only come
        // from the track already stored.
        ASSERT_TRUE(settles(
            [this] { return recorder() && question()->map() && question()->isMapReady(); }));
        waitForTiles();
        capture(QString::fromLatin1(device.name) + "_paused");
        recorder()->playPause();
        capture(QString::fromLatin1(device.name) + "_running");
        // Paused again so that recording does not run on while the window is replaced, and the
        // next device is captured in its paused state first.
        recorder()->playPause();
    }
}

}  // namespace track_recording_cases

}  // namespace tarnwell::testing
