// The camera screens on a virtual display over the real plug-ins: the camera plug-in replaying a
// back feed at 90 and a front feed at 270, the EXIF and gallery plug-ins with temporary XDG
// folders, the geolocation plug-in replaying a fix for the last known position, the permissions
// plug-in, and the job's media folders of the file storage manager below a temporary support
// folder. Photos read back with the exiv2 tool; screenshots in the three device classes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "camera/camera_plugin.h"
#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/services/device/camera_service.h"
#include "core/services/device/device_folders_service.h"
#include "core/services/device/exif_service.h"
#include "core/services/device/gallery_service.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "library_saver/library_saver_plugin.h"
#include "location/location_plugin.h"
#include "message_router.h"
#include "metadata_exif/metadata_exif_plugin.h"
#include "permissions/permissions_plugin.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_action.h"
#include "quillmere/src/custom_widgets/media/camera_controller.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/capture_thumbnail.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"
#include "quillmere/src/custom_widgets/media/take_video_screen.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"
#include "support/scoped_data_home.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "texture_table.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace camera_capture_cases {

// Drives the photo and video screens from a shutter press to the files they leave behind. A press
// on a screen's camera action runs through the engine's service interfaces to the app's services,
// and from there over the message router to the registered plug-ins; the tests then check the
// registry's answer, the job's media folder and the gallery folder. The service locator, the
// channel, the texture registrar and the environment variables are process-wide, so SetUp points
// them at the fixture's own objects and TearDown undoes that before those objects go. Only the
// feeds are shared by the whole suite.
constexpr qint64 kCaptureJobId = 31;

// The name ends up in screenshot names, so two devices must not share one; the size also decides
// the theme in showWindow().
struct CaptureDevice {
    const char* name;
    QSize size;
};

// Against the limit of 550 in showWindow(), the phone is small because its width is 390, while
// both tablets have two sides of at least 550 and get the large theme.
const CaptureDevice kCaptureDevices[] = {
    {"phone", {390, 844}},
    {"tablet_landscape", {1280, 720}},
    {"tablet_portrait", {800, 1280}},
};

// The factory is keyed by the interface the engine asks for, not by the app's class, and ignores
// its argument; each call of it makes a new object, so services must not count on sharing state
// through their own members.
template <typename Service, typename Implementation>
void useCaptureDeviceService() {
    quillmere::EngineServices::locator().registerFactory(
        typeid(Service), [](const std::any&) { return std::make_shared<Implementation>(); });
}

// Registers a factory under the same key that hands out a null pointer, so a lookup after the test
// finds no service instead of one that talks to plug-ins already gone.
template <typename Service>
void dropCaptureDeviceService() {
    quillmere::EngineServices::locator().registerFactory(
        typeid(Service), [](const std::any&) { return std::shared_ptr<void>(); });
}

// What the exiv2 tool prints of the photo's values, one "Key Type Count Value" each.
QString exiv2Of(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("exiv2"), {QStringLiteral("-pv"), path});
    tool.waitForFinished(remainingTestWaitMs());
    // The tool pads its columns; simplified() folds every run of blanks and line ends into one
    // space, so the tests can search for a whole entry such as "Image Orientation Short 1 6". If
    // the tool did not start, the result is an empty string.
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

// No patterns means every visible file. A folder that does not exist also gives an empty list, so
// a comparison with QStringList() holds whether the folder was left empty or never made.
QStringList filesIn(const QString& folder, const QStringList& patterns = {}) {
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
}

// The feeds, made once: red from the back at 90, blue from the front at 270.
struct CaptureFeeds {
    // The files vanish with this object, so it has to outlive every test that plays them.
    QTemporaryDir folder;
    CaptureFeeds() {
        // Size and colour both differ between the two feeds, so a screenshot shows at once which
        // camera is on.
        quillmere::testing::writeColourVideo(folder.filePath("back.mp4"), 640, 480, "red", 3);
        quillmere::testing::writeColourVideo(folder.filePath("front.mp4"), 320, 240, "blue", 3);
    }
    // Entries have the form name:degrees:path and are joined by a semicolon. Both paths go into
    // one arg() call, which fills the two places in a single pass; with chained calls a "%2"
    // inside the first path would be taken for a place to fill.
    QString list() const {
        return QStringLiteral("back:90:%1;front:270:%2")
            .arg(folder.filePath("back.mp4"), folder.filePath("front.mp4"));
    }
};

class CameraCaptureDisplayTest : public ::testing::Test {
protected:
    // Runs before the first window is made, so every screenshot is drawn with the app's fonts. The
    // feeds are written here because encoding them anew for each test would only repeat the same
    // files.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        feeds_ = new CaptureFeeds;
    }
    static void TearDownTestSuite() {
        delete feeds_;
        feeds_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(dataHome_.isValid());
        // These settings are static, so without the reset a choice made in one test would decide
        // how the camera opens in the next.
        quillmere::CameraSettings::resetForTests();
        qputenv("XDG_PICTURES_DIR", (dataHome_.path() + "/Pictures").toUtf8());
        qputenv("XDG_VIDEOS_DIR", (dataHome_.path() + "/Videos").toUtf8());
        qputenv("TARNWELL_CAMERA_FEEDS", feeds_->list().toUtf8());
        qputenv("TARNWELL_POSITION_REPLAY", TARNWELL_BELOW_SEA_LEVEL_FIXTURE);
        // Every test starts with nothing denied. The refusal tests set this variable later, when
        // the plug-ins are already registered, so they rely on its being read at the time of a
        // request.
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        // The services reach the plug-ins through these two statics, which now refer to members of
        // this fixture; TearDown has to clear them before router_ and table_ are destroyed.
        PlatformChannel::setMessenger(router_.messenger());
        PlatformTextures::setRegistrar(table_.registrar());
        CameraPluginRegisterWithRegistrar(&cameraRegistrar_);
        LibrarySaverPluginRegisterWithRegistrar(&galleryRegistrar_);
        MetadataExifPluginRegisterWithRegistrar(&exifRegistrar_);
        LocationPluginRegisterWithRegistrar(&locationRegistrar_);
        PermissionsPluginRegisterWithRegistrar(&permissionsRegistrar_);
        useCaptureDeviceService<quillmere::ICameraService, CameraService>();
        useCaptureDeviceService<quillmere::IFrameTextures, PlatformTextures>();
        useCaptureDeviceService<quillmere::IGallery, GalleryService>();
        useCaptureDeviceService<quillmere::IExifService, ExifService>();
        useCaptureDeviceService<quillmere::IGeolocation, GeolocationService>();
        useCaptureDeviceService<quillmere::IPermissions, PermissionService>();
        useCaptureDeviceService<quillmere::IDeviceFolders, DeviceFoldersService>();

        // The screen finds its folder through the registry's job id and storage, while
        // mediaFolder() asks the same storage_ for the same job. The path checks hold only if
        // instance, job and storage are all set before a screen opens.
        storage_->switchInstance(QStringLiteral("HVDC-PROD"), 7);
        registry_->setJobId(kCaptureJobId);
        registry_->setFilePathManager(storage_);
    }

    // Works from the outside in: dialogs, pages, window, then services, and the statics last.
    // Widgets may still call a service while they are torn down, so the services have to be there
    // until the widgets are gone.
    void TearDown() override {
        for (QWidget* route : host()->dialogs()) {
            host()->pop(route);
        }
        for (QWidget* route : host()->pages()) {
            host()->pop(route);
        }
        window_.reset();
        // deleteLater() normally waits for the event loop; this deletes the waiting objects now,
        // while the services and the messenger they may use are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Lets calls that are still queued run out before their services are taken away.
        QTest::qWait(100);
        // Each instance of the template is a plain function without arguments, so all of them
        // share one pointer type and fit in one list. A service added in SetUp needs its entry
        // here too.
        for (auto drop : {&dropCaptureDeviceService<quillmere::ICameraService>,
                          &dropCaptureDeviceService<quillmere::IFrameTextures>,
                          &dropCaptureDeviceService<quillmere::IGallery>,
                          &dropCaptureDeviceService<quillmere::IExifService>,
                          &dropCaptureDeviceService<quillmere::IGeolocation>,
                          &dropCaptureDeviceService<quillmere::IPermissions>,
                          &dropCaptureDeviceService<quillmere::IDeviceFolders>}) {
            drop();
        }
        PlatformTextures::setRegistrar(nullptr);
        PlatformChannel::setMessenger(nullptr);
        // Variables outlive the fixture, so this list must also hold those that only single tests
        // set, such as the denied permissions.
        for (const char* variable : {"XDG_PICTURES_DIR", "XDG_VIDEOS_DIR", "TARNWELL_CAMERA_FEEDS",
                                     "TARNWELL_POSITION_REPLAY", "TARNWELL_PERMISSIONS_DENIED"}) {
            qunsetenv(variable);
        }
        quillmere::CameraSettings::resetForTests();
    }

    // The position replay's fix becomes the last known position.
    void seedLastKnownPosition() {
        // Has to run before the screen opens, because the camera action looks for a position
        // already known; finish() blocks until the fix has come through.
        GeolocationService geolocation;
        finish(geolocation.getCurrentPosition(quillmere::LocationAccuracy::best,
                                              std::chrono::milliseconds(10000)));
    }

    // May be called again within a test: the new window replaces the old one together with its
    // page host and all pages on it. The theme follows the size, so 390 x 844 gets the small theme
    // and 1280 x 720 the large one. Call it before openScreen(), which hands the theme to the
    // screen.
    void showWindow(QSize size) {
        window_ = std::make_unique<QWidget>();
        window_->resize(size);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), remainingTestWaitMs()));
        theme_ = std::make_shared<const quillmere::EngineTheme>(EngineThemeAdapter::fromTheme(
            size.width() < 550 || size.height() < 550 ? smallTheme() : largeTheme()));
    }
    // Looked up on each call, since showWindow() puts a new window with a host of its own in place
    // of the last.
    quillmere::PageHost* host() const { return quillmere::PageHost::of(window_.get()); }
    // Bound to the fixture's registry under the same key that answers() reads, which is how a
    // screen's result becomes visible to the test.
    quillmere::RegistryField field() const {
        return quillmere::RegistryField(QStringLiteral("site_photos"), *registry_);
    }

    // Returns only after two things that come one after the other: the controller exists, then the
    // first frame has arrived. A shutter press before that would meet a camera that is not ready.
    // It uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value, so after a timeout the test goes on with the screen as it is.
    template <typename Screen>
    Screen* openScreen() {
        auto* screen = new Screen(field(), theme_);
        host()->push(screen);
        EXPECT_TRUE(QTest::qWaitFor([screen] { return screen->controller() != nullptr; },
                                    remainingTestWaitMs()))
            << "the camera opens";
        EXPECT_TRUE(QTest::qWaitFor(
            [screen] {
                // Asked anew on each try, as the preview may be missing or another widget at
                // first; a null cast simply keeps the wait going.
                auto* view = dynamic_cast<quillmere::TextureView*>(screen->preview());
                return view && !view->frame().isNull();
            },
            remainingTestWaitMs()))
            << "the preview shows the feed";
        return screen;
    }
    // Saving and starting a recording finish through the event loop, which qWaitFor() keeps
    // running. False means the time ran out, so callers assert the result before they look at
    // files or answers.
    bool waitForIdle(quillmere::CameraAction* action) {
        return QTest::qWaitFor([action] { return !action->isBusy(); }, remainingTestWaitMs());
    }
    // A field without an answer reads as an empty list, so size checks work before the first save
    // as well.
    quillmere::ValueList answers() const {
        const quillmere::Value value = registry_->getValue(QStringLiteral("site_photos"));
        return value.asList() ? *value.asList() : quillmere::ValueList();
    }
    QString mediaFolder(const char* kind) const {
        return finish(storage_->getMediaFolder(QString::number(kCaptureJobId))) + "/" + kind;
    }
    // Passes over dialogs of other kinds and gives null when no card is open, so callers check the
    // pointer first.
    quillmere::AlertDialogCard* errorDialog() const {
        for (QWidget* dialog : host()->dialogs()) {
            if (auto* card = qobject_cast<quillmere::AlertDialogCard*>(dialog)) {
                return card;
            }
        }
        return nullptr;
    }
    // Once all but the live previews is drawn to rest.
    void capture(const QString& name) {
        // A texture view repaints with each frame of its feed, so the window as a whole might
        // never come to rest; the wait leaves these widgets out and watches the remainder.
        QList<QWidget*> previews;
        for (QWidget* preview : window_->findChildren<quillmere::TextureView*>()) {
            previews.append(preview);
        }
        EXPECT_TRUE(waitUntilDrawnAtRestAround(*window_, previews)) << name.toStdString();
        saveScreenshot(window_.get(), QStringLiteral("camera_capture_") + name, Drawing::live);
    }
    // The screen may be deleted while this waits, so the pointer is only compared with the host's
    // pages and never followed.
    bool closes(QWidget* screen) {
        return QTest::qWaitFor(
            [&] {
                const std::vector<QWidget*> pages = host()->pages();
                return std::find(pages.begin(), pages.end(), screen) == pages.end();
            },
            remainingTestWaitMs());
    }

    static inline CaptureFeeds* feeds_ = nullptr;
    // Declared first, so the temporary home is in place before the storage manager is built and
    // goes only after every other member of the fixture.
    ScopedDataHome dataHome_;
    // The table and the router must stay above the registrars, whose initialisers already call
    // messenger() and registrar() on them; members are built in the order of their declaration.
    engine::TextureTable table_;
    engine::MessageRouter router_;
    TwPluginRegistrar cameraRegistrar_{"camera", router_.messenger(), table_.registrar()};
    // Only the camera delivers frames, so the other plug-ins get no texture registrar.
    TwPluginRegistrar galleryRegistrar_{"library_saver", router_.messenger(), nullptr};
    TwPluginRegistrar exifRegistrar_{"metadata_exif", router_.messenger(), nullptr};
    TwPluginRegistrar locationRegistrar_{"location", router_.messenger(), nullptr};
    TwPluginRegistrar permissionsRegistrar_{"permissions", router_.messenger(), nullptr};
    std::shared_ptr<FileStorageManager> storage_ = std::make_shared<FileStorageManager>();
    std::shared_ptr<quillmere::OvJsonWidgetRegistry> registry_ =
        quillmere::OvJsonWidgetRegistry::custom()->copyWith({});
    std::shared_ptr<const quillmere::EngineTheme> theme_;
    std::unique_ptr<QWidget> window_;
};

TEST_F(CameraCaptureDisplayTest, APhotoCarriesTheReplayedPositionIntoTheJobAndTheGallery) {
    seedLastKnownPosition();
    showWindow({1280, 720});
    auto* screen = openScreen<quillmere::TakePhotoScreen>();
    quillmere::CameraAction* action = screen->cameraAction();
    // The position reaches the action some time after the screen opens. A shutter press before it
    // is there could give a photo without GPS values.
    ASSERT_TRUE(QTest::qWaitFor([action] { return action->lastPosition().has_value(); },
                                remainingTestWaitMs()));

    // The two presses follow each other without a return to the event loop, so the second one
    // meets a save that is still running and must be dropped.
    action->pressShutter();
    action->pressShutter();
    ASSERT_TRUE(waitForIdle(action));
    ASSERT_EQ(answers().size(), 1u) << "the second press during the save did nothing";
    const quillmere::ValueMap answer = *answers().front().asMap();
    // Compares the entire key list, so an extra, missing or renamed key in the stored answer fails
    // here.
    EXPECT_EQ(answer.keys(),
              QStringList({"path", "createdDate", "isAnnotated", "orignalPhotoItemPath"}));
    const QString photo = *answer.value("path").asText();
    EXPECT_EQ(QFileInfo(photo).absolutePath(), mediaFolder("photos"));
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{8}_\d{9}\.jpg$)").match(QFileInfo(photo).fileName()).hasMatch())
        << photo.toStdString();
    const QString tool = exiv2Of(photo);
    // The replayed fix lies at 41.3 south, 174.8 east, 5 m below sea level. The 0.3 degree gives
    // 18 minutes and the 0.8 degree 48, the sign moves into the S and E references, and altitude
    // reference 1 marks a height below the sea, with 5000/1000 as its amount. Orientation 6 tells
    // a viewer to turn the picture by 90 degrees clockwise, in line with the back feed at 90.
    for (const char* expected : {
             "GPSInfo GPSLatitudeRef Ascii 2 S",
             "GPSInfo GPSLatitude Rational 3 41/1 18/1 0/10000",
             "GPSInfo GPSLongitudeRef Ascii 2 E",
             "GPSInfo GPSLongitude Rational 3 174/1 48/1 0/10000",
             "GPSInfo GPSAltitudeRef Byte 1 1",
             "GPSInfo GPSAltitude Rational 1 5000/1000",
             "GPSInfo GPSImgDirection Rational 1 0/100",
             "Image Orientation Short 1 6",
         }) {
        EXPECT_TRUE(tool.contains(QLatin1String(expected))) << expected << "\n"
                                                            << tool.toStdString();
    }
    const QStringList gallery = filesIn(dataHome_.path() + "/Pictures/Orvale");
    // Fatal, because front() below needs an entry. One file also shows that the dropped second
    // press left no copy in the gallery.
    ASSERT_EQ(gallery.size(), 1);
    // The gallery copy has a name of its own, with a prefix and six digits after the underscore
    // where the job's file has nine, so neither pattern accepts the other file.
    EXPECT_TRUE(QRegularExpression(R"(^KOV_\d{8}_\d{6}\.jpg$)").match(gallery.front()).hasMatch())
        << gallery.front().toStdString();
    // The thumbnail may come later than the end of the save, and the screenshot is meant to show
    // it.
    ASSERT_TRUE(QTest::qWaitFor([action] { return !action->thumbnail()->isEmpty(); },
                                remainingTestWaitMs()));
    capture("photo_taken_tablet_landscape");

    screen->pressClose();
    EXPECT_TRUE(closes(screen));
}

TEST_F(CameraCaptureDisplayTest, WithoutAPositionThePhotoGetsItsOrientationOnly) {
    // Names a file that is never created, and the test does not seed a position either, so neither
    // a fresh fix nor a last known one is available.
    qputenv("TARNWELL_POSITION_REPLAY", dataHome_.path().toUtf8() + "/no_fix.nmea");
    showWindow({390, 844});
    auto* screen = openScreen<quillmere::TakePhotoScreen>();
    screen->cameraAction()->pressShutter();
    ASSERT_TRUE(waitForIdle(screen->cameraAction()));
    ASSERT_EQ(answers().size(), 1u);
    const QString tool = exiv2Of(*answers().front().asMap()->value("path").asText());
    // Also proves that the tool ran and read the photo; with empty output the check for missing
    // GPS entries would pass by itself.
    EXPECT_TRUE(tool.contains("Image Orientation Short 1 6")) << tool.toStdString();
    EXPECT_FALSE(tool.contains("GPSInfo")) << tool.toStdString();
}

TEST_F(CameraCaptureDisplayTest, AGalleryRefusalShowsTheErrorSavesNothingAndTheScreenCloses) {
    // Denies the gallery alone, so the camera still opens and the preview is drawn; the save fails
    // only after the shutter press.
    qputenv("TARNWELL_PERMISSIONS_DENIED", "photos");
    for (const CaptureDevice& device : kCaptureDevices) {
        SCOPED_TRACE(device.name);
        showWindow(device.size);
        auto* screen = openScreen<quillmere::TakePhotoScreen>();
        capture(QStringLiteral("photo_preview_") + device.name);
        screen->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(screen->cameraAction()));
        quillmere::AlertDialogCard* dialog = errorDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleLabel()->text(), "Error");
        EXPECT_FALSE(dialog->contentLabel()->text().isEmpty());
        // The registry is kept through all three rounds, so a null value here means no device has
        // stored an answer so far.
        EXPECT_TRUE(registry_->getValue(QStringLiteral("site_photos")).isNull());
        EXPECT_EQ(filesIn(mediaFolder("photos")), QStringList());
        capture(QStringLiteral("photo_error_") + device.name);
        // The error has to be gone first, so that the next screenshot shows the closing overlay
        // and not the dialog.
        host()->pop(dialog);

        // The overlay while a save of another screen is still running.
        quillmere::PendingSaveList::Entry running = quillmere::savePhotoFeatures().add();
        screen->pressClose();
        capture(QStringLiteral("photo_closing_") + device.name);
        running.complete(quillmere::PendingSaveList::kDone);
        EXPECT_TRUE(closes(screen));
    }
}

TEST_F(CameraCaptureDisplayTest, ARecordedVideoGoesIntoTheJobWithItsStillAndTheGallery) {
    seedLastKnownPosition();
    // The second round denies the gallery while registry and folders keep what the first one
    // stored. The job must gain a second video, and the gallery must stay at one.
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing);
        if (refusing) {
            qputenv("TARNWELL_PERMISSIONS_DENIED", "photos");
        }
        showWindow({1280, 720});
        auto* screen = openScreen<quillmere::TakeVideoScreen>();
        quillmere::CameraAction* action = screen->cameraAction();
        action->pressShutter();
        ASSERT_TRUE(waitForIdle(action));
        ASSERT_TRUE(action->isRecording());
        // Gives the recording some content and the stopwatch a value well above zero, so that the
        // later check for 0 shows a real reset.
        EXPECT_TRUE(waitUntil([screen] { return screen->stopwatch()->countUpTime() >= 1000; },
                              "the stopwatch counting to a second"));

        // While recording, a close press does not close the screen but shows a snack bar; the pop
        // below is refused in the same way and adds the second bar.
        screen->pressClose();
        QElapsedTimer sinceClose;
        sinceClose.start();
        // A QPointer turns null when its widget is deleted, so the test can tell the end of this
        // bar from the arrival of the next, which host()->snackBar() alone could not show.
        const QPointer<quillmere::SnackBar> closeBar = host()->snackBar();
        ASSERT_NE(closeBar, nullptr);
        EXPECT_FALSE(host()->maybePop());
        if (!refusing) {
            capture("video_recording_tablet_landscape");
        }
        // The refused pop queued a second bar: each stays about 2 s (a coarse timer), in turn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return closeBar.isNull(); }, remainingTestWaitMs()));
        EXPECT_GE(sinceClose.elapsed(), 1900) << "the close press's bar stays 2 s";
        const QPointer<quillmere::SnackBar> popBar = host()->snackBar();
        ASSERT_NE(popBar, nullptr) << "the refused pop's bar follows it";
        ASSERT_TRUE(QTest::qWaitFor([&] { return popBar.isNull(); }, remainingTestWaitMs()));
        // Counted from the close press, so both bars are included: two times the 1900 ms allowed
        // as the least for one. Bars shown together would be gone after about 2000 ms and fail
        // here.
        EXPECT_GE(sinceClose.elapsed(), 3800) << "the refused pop's bar stays 2 s";
        EXPECT_EQ(host()->snackBar(), nullptr) << "no third bar";

        // The second press ends the recording and starts the save, so idle now means that the
        // video is stored.
        action->pressShutter();
        ASSERT_TRUE(waitForIdle(action));
        EXPECT_EQ(screen->stopwatch()->countUpTime(), 0);
        ASSERT_EQ(answers().size(), refusing ? 2u : 1u);
        const QString video = *answers().back().asMap()->value("path").asText();
        EXPECT_EQ(QFileInfo(video).absolutePath(), mediaFolder("videos"));
        EXPECT_TRUE(video.endsWith(".mp4"));
        EXPECT_GT(QFileInfo(video).size(), 0);
        // chopped(4) removes ".mp4", so the still of "a.mp4" is expected as "a_thumbnail.jpeg" in
        // the same folder.
        EXPECT_TRUE(QFile::exists(video.chopped(4) + "_thumbnail.jpeg"));
        // Checked in both rounds, as the copy has to be removed after a refusal just as after a
        // successful save.
        EXPECT_EQ(filesIn(Platform::current().temporaryFolder(), {"KOV_*"}), QStringList())
            << "the gallery's temporary copy is gone";
        EXPECT_EQ(filesIn(dataHome_.path() + "/Videos/Orvale").size(), 1)
            << "one gallery copy, from the first recording only";

        EXPECT_TRUE(finish(screen->didPopRoute()));
        screen->pressClose();
        EXPECT_TRUE(closes(screen));
    }
}

// Takes each device through the three states preview, recording and saved, in a new window per
// round, so no screen carries its state into the next size.
TEST_F(CameraCaptureDisplayTest, TheVideoScreenInEachDeviceClass) {
    for (const CaptureDevice& device : kCaptureDevices) {
        SCOPED_TRACE(device.name);
        showWindow(device.size);
        auto* screen = openScreen<quillmere::TakeVideoScreen>();
        capture(QStringLiteral("video_preview_") + device.name);
        screen->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(screen->cameraAction()));
        ASSERT_TRUE(waitUntil([screen] { return screen->stopwatch()->countUpTime() >= 1000; },
                              "the stopwatch counting to a second"));
        capture(QStringLiteral("video_recording_") + device.name);
        screen->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(screen->cameraAction()));
        // Idle does not yet mean that the still is shown; without this wait the screenshot of the
        // saved state could lack it.
        ASSERT_TRUE(
            QTest::qWaitFor([screen] { return !screen->cameraAction()->thumbnail()->isEmpty(); },
                            remainingTestWaitMs()));
        capture(QStringLiteral("video_saved_") + device.name);
        screen->pressClose();
        EXPECT_TRUE(closes(screen));
    }
}

}  // namespace camera_capture_cases

}  // namespace tarnwell::testing
