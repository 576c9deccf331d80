// The camera screens over a fake camera: which camera each set-up and switch opens, the flash
// choice carried across screens, the shutter's presses and failures, closing with pending saves,
// the lifecycle and the two layouts.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_action.h"
#include "quillmere/src/custom_widgets/media/camera_controller.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/capture_thumbnail.h"
#include "quillmere/src/custom_widgets/media/flash_controller.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/round_icon_button.h"
#include "quillmere/src/custom_widgets/media/shutter_button.h"
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"
#include "quillmere/src/custom_widgets/media/take_video_screen.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"
#include "src/custom_widgets/media/fake_camera_service.h"
#include "src/custom_widgets/media/fake_media_saving_services.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "support/fake_file_path_manager.h"
#include "task_outcome.h"
#include "text_contrast.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;

// The names are what the fake camera logs in opened, so tests compare that log with "back" and
// "front".
const CameraInfo kBack{QStringLiteral("back"), CameraLens::back, 90};
const CameraInfo kFront{QStringLiteral("front"), CameraLens::front, 270};

// The factory is filed under typeid(Service), so callers name the interface: with the type deduced
// from a fake, it would be filed under the fake's own type. The pointer travels as
// shared_ptr<void>, which is also why it must be a Service pointer first. Every request gets the
// same object, so a test sees what the screens did to it.
template <typename Service>
void provideCameraTestService(std::shared_ptr<Service> service) {
    EngineServices::locator().registerFactory(
        typeid(Service), [service](const std::any&) { return std::shared_ptr<void>(service); });
}

// Each test runs real screens in one shown window, with the camera, gallery and picture data
// services replaced by fakes. What one test leaves in shared settings or in the service locator
// could reach the next, so SetUp and TearDown both clear it.
class CameraScreensTest : public RegistryFixture {
protected:
    void SetUp() override {
        // The switch and flash choices outlive a screen by design, so they would also outlive a
        // test.
        CameraSettings::resetForTests();
        useCameras({kBack, kFront});
        provideCameraTestService<IExifService>(exif_);
        provideCameraTestService<IGallery>(gallery_);
        // The same folder that useCameras gives to the fake camera.
        devices_.folders->temporary = home_.filePath("tmp");
        QDir().mkpath(devices_.folders->temporary);
        // The job number becomes a folder in the saved paths, as in media/7/photos.
        registry->setJobId(7);
        registry->setFilePathManager(
            std::make_shared<FakeFilePathManager>(home_.filePath("media")));
        window_.resize(390, 844);
        window_.show();
        // Sizes and grabs are only dependable once the window is really on show.
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&window_, tarnwell::testing::remainingTestWaitMs()));
    }
    void TearDown() override {
        for (QWidget* page : PageHost::of(&window_)->pages()) {
            PageHost::of(&window_)->pop(page);
        }
        // Sends the waiting deferred deletes now, as no event loop runs here to do it, so those
        // objects go while the services are still registered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The factories made in SetUp hold the fakes; factories that hand out null take their
        // place so that no later test meets them.
        provideCameraTestService<ICameraService>(nullptr);
        provideCameraTestService<IExifService>(nullptr);
        provideCameraTestService<IGallery>(nullptr);
        CameraSettings::resetForTests();
    }

    // A new fake starts with empty logs. Call this before opening the screen whose calls are to be
    // counted, since a screen that is already open was set up with the earlier one.
    void useCameras(std::vector<CameraInfo> cameras) {
        camera_ = std::make_shared<FakeCameraService>(home_.filePath("tmp"), std::move(cameras));
        provideCameraTestService<ICameraService>(camera_);
    }
    // Photo and video screens alike answer this one field, which is why answers() serves both.
    RegistryField field() { return RegistryField(QStringLiteral("photos"), *registry); }

    // Opens a screen and returns after its set-up has ended. That does not promise a camera: when
    // opening fails, the set-up ends too and controller() is null.
    template <typename Screen>
    Screen* open() {
        auto* screen = new Screen(field(), standInTheme());
        PageHost::of(&window_)->push(screen);
        waitForSetUp(screen);
        return screen;
    }
    template <typename Screen>
    void waitForSetUp(Screen* screen) {
        EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen->isSettingUp(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        // Lets events queued by the end of the set-up run before the test looks at the screen.
        QCoreApplication::processEvents();
    }
    // Returns the outcome instead of checking it, so that callers can stop the test with
    // ASSERT_TRUE.
    bool waitForIdle(CameraAction* action) {
        return QTest::qWaitFor([action] { return !action->isBusy(); },
                               tarnwell::testing::remainingTestWaitMs());
    }
    // Compares the pointer and never follows it, so it may be asked about a screen that has been
    // closed and deleted.
    bool isOpen(QWidget* screen) const {
        const std::vector<QWidget*> pages = PageHost::of(&window_)->pages();
        return std::find(pages.begin(), pages.end(), screen) != pages.end();
    }
    // The first alert card among the open dialogs, or null when there is none.
    AlertDialogCard* errorDialog() const {
        for (QWidget* dialog : PageHost::of(&window_)->dialogs()) {
            if (auto* card = qobject_cast<AlertDialogCard*>(dialog)) {
                return card;
            }
        }
        return nullptr;
    }
    // A missing answer and one that is not a list both come back as an empty list. A test that has
    // to tell them apart reads the registry itself.
    ValueList answers() const {
        const Value value = registry->getValue(QStringLiteral("photos"));
        return value.asList() ? *value.asList() : ValueList();
    }

    // Declared ahead of gallery_, whose initialiser asks it for a path; members are built in the
    // order they are declared.
    QTemporaryDir home_;
    FakeDeviceServices devices_;
    std::shared_ptr<FakeCameraService> camera_;
    std::shared_ptr<RecordingExifService> exif_ = std::make_shared<RecordingExifService>();
    std::shared_ptr<FolderGallery> gallery_ =
        std::make_shared<FolderGallery>(home_.filePath("Pictures"));
    // Mutable because the const helpers hand its address to PageHost::of.
    mutable QWidget window_;
};

struct SwitchCase {
    std::vector<CameraInfo> cameras;
    QStringList photoOpens;  // the first set-up, then one per switch press
    QStringList videoCameras;
};

// The two kinds of screen switch differently. The photo screen closes its camera and opens
// another, so the fake's log grows with each press. The video screen moves the camera it has, so
// its log keeps one entry and only the controller's description changes.
TEST_F(CameraScreensTest, EachSwitchPressPicksTheCameraOfItsScreen) {
    const std::vector<SwitchCase> cases = {
        {{kBack}, {"back", "back", "back"}, {"back", "back", "back"}},
        {{kBack, kFront}, {"back", "front", "back"}, {"back", "front", "back"}},
    };
    // With a single camera a press opens that camera again, hence back three times. With two, the
    // presses go to the front and return.
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.cameras.size());
        // Presses change the stored switch, so the second case would otherwise start from where
        // the first one ended.
        CameraSettings::resetForTests();
        useCameras(c.cameras);
        auto* photo = open<TakePhotoScreen>();
        for (int press = 0; press < 2; ++press) {
            photo->cameraAction()->pressSwitch();
            waitForSetUp(photo);
        }
        EXPECT_EQ(camera_->opened, c.photoOpens);
        // Only the last camera is open now; the earlier ones were released on the way.
        EXPECT_EQ(camera_->openNow(), QStringList({c.photoOpens.back()}));
        PageHost::of(&window_)->pop(photo);

        // A fresh log, so that the photo screen's opens are not counted with the video's.
        useCameras(c.cameras);
        auto* video = open<TakeVideoScreen>();
        QStringList shown{video->controller()->description().name};
        for (int press = 0; press < 2; ++press) {
            video->cameraAction()->pressSwitch();
            waitForSetUp(video);
            shown << video->controller()->description().name;
        }
        EXPECT_EQ(shown, c.videoCameras);
        EXPECT_EQ(camera_->opened, QStringList({"back"})) << "the video screen moves its camera";
        PageHost::of(&window_)->pop(video);
    }

    // Two presses leave the switch on: a new photo screen opens the front camera, a new video
    // screen the first camera still.
    cameraSwitched() = true;
    useCameras({kBack, kFront});
    auto* photo = open<TakePhotoScreen>();
    EXPECT_EQ(photo->controller()->description(), kFront);
    auto* video = open<TakeVideoScreen>();
    EXPECT_EQ(video->controller()->description(), kBack);
}

TEST_F(CameraScreensTest, TheOpenedCamerasAskWhatTheirKindNeeds) {
    auto* photo = open<TakePhotoScreen>();
    ASSERT_TRUE(photo->controller());
    auto* video = open<TakeVideoScreen>();
    ASSERT_TRUE(video->controller());
    // Index 0 belongs to the photo screen and 1 to the video screen, in the order they were
    // opened.
    ASSERT_EQ(camera_->presets.size(), 2u);
    EXPECT_EQ(camera_->presets[0], ResolutionPreset::max);
    EXPECT_FALSE(camera_->audio[0]);
    // Only the video camera is given a bitrate; for photos the choice is left open.
    EXPECT_EQ(camera_->bitrates[0], std::nullopt);
    EXPECT_EQ(camera_->presets[1], ResolutionPreset::high);
    EXPECT_TRUE(camera_->audio[1]);
    EXPECT_EQ(camera_->bitrates[1], 15'800'000);
    // Each of the two cameras had its zoom set exactly once.
    EXPECT_EQ(camera_->zooms, std::vector<double>({1.0, 1.0}));
}

// The choice lives in CameraSettings and not in a screen, so it passes from one photo screen to
// the next and on to the video screen.
TEST_F(CameraScreensTest, TheFlashChoiceReachesTheNextScreens) {
    auto* first = open<TakePhotoScreen>();
    // The flash control can appear later than the end of the set-up, as it waits for its own call
    // to the camera.
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->flashController() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_FALSE(first->flashController()->isOn());
    first->flashController()->press();
    EXPECT_EQ(CameraSettings::instance().flashMode, CameraFlashMode::always);
    // The press makes a new flash call, so the control is waited for again before the log is read.
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->flashController() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(camera_->flashModes.back(), CameraFlashMode::always);
    PageHost::of(&window_)->pop(first);

    // Cleared so that front() is the very first mode the second screen asks for: it has to start
    // with the stored choice, not pass through off.
    camera_->flashModes.clear();
    auto* second = open<TakePhotoScreen>();
    ASSERT_TRUE(QTest::qWaitFor([second] { return second->flashController() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(second->flashController()->isOn());
    EXPECT_EQ(camera_->flashModes.front(), CameraFlashMode::always);
    PageHost::of(&window_)->pop(second);

    camera_->flashModes.clear();
    open<TakeVideoScreen>();
    // One call in all, with the stored mode.
    EXPECT_EQ(camera_->flashModes, std::vector<CameraFlashMode>({CameraFlashMode::always}));
}

TEST_F(CameraScreensTest, TheFlashControlShowsOnceItsCallHasFinishedEvenWhenItFails) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        camera_->failingFlash = failing;
        // The fake's flash call stays unfinished until this promise finishes, which keeps the
        // screen in its set-up for as long as the test needs.
        camera_->flashGate = std::make_shared<QPromise<void>>();
        camera_->flashGate->start();
        // Built by hand, because open() waits for the end of a set-up that the gate is still
        // holding.
        auto* screen = new TakePhotoScreen(field(), standInTheme());
        PageHost::of(&window_)->push(screen);
        // Time for a wrong flash to show, which a slow machine only hides, never fails by.
        QTest::qWait(100);
        EXPECT_EQ(screen->flashController(), nullptr) << "held in the set-up";
        camera_->flashGate->finish();
        waitForSetUp(screen);
        ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->flashController() != nullptr; },
                                    tarnwell::testing::remainingTestWaitMs()));
        // A flash that fails still ends the set-up with a working camera and a visible control.
        ASSERT_TRUE(screen->controller()) << "a refused flash keeps the camera";
        PageHost::of(&window_)->pop(screen);
    }
}

// Both ways of having no camera end alike: no controller, and presses that neither make the screen
// busy nor raise a dialog.
TEST_F(CameraScreensTest, NoCameraOrOneThatFailsLeavesAnEmptyPreviewAndDeadPresses) {
    for (const bool noCamera : {true, false}) {
        useCameras(noCamera ? std::vector<CameraInfo>{} : std::vector<CameraInfo>{kBack});
        camera_->failingOpen = !noCamera;
        auto* screen = open<TakePhotoScreen>();
        EXPECT_EQ(screen->controller(), nullptr);
        EXPECT_EQ(screen->preview()->metaObject()->className(), QStringLiteral("QWidget"));
        screen->cameraAction()->pressShutter();
        EXPECT_FALSE(screen->cameraAction()->isBusy());
        EXPECT_EQ(camera_->pictures, 0);
        EXPECT_EQ(errorDialog(), nullptr);
        PageHost::of(&window_)->pop(screen);
    }
}

TEST_F(CameraScreensTest, APhotoGoesIntoTheAnswerAndASecondPressWhileSavingDoesNothing) {
    auto* screen = open<TakePhotoScreen>();
    CameraAction* action = screen->cameraAction();
    // The action is busy as soon as the press returns, before any picture is taken, and that is
    // what turns away the presses that follow.
    action->pressShutter();
    EXPECT_TRUE(action->isBusy());
    action->pressShutter();
    action->pressSwitch();
    ASSERT_TRUE(waitForIdle(action));
    EXPECT_EQ(camera_->pictures, 1);
    // Still the one open from the set-up, as the switch press was ignored and not queued.
    EXPECT_EQ(camera_->opened.size(), 1) << "the switch waits while busy";
    ASSERT_EQ(answers().size(), 1u);
    const ValueMap answer = *answers().front().asMap();
    // The comparison covers the order and the spelling of the keys, "orignal" included, as they
    // are stored with the answer.
    EXPECT_EQ(answer.keys(),
              QStringList({"path", "createdDate", "isAnnotated", "orignalPhotoItemPath"}));
    const QString path = *answer.value("path").asText();
    EXPECT_TRUE(path.startsWith(home_.filePath("media/7/photos/"))) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(exif_->written.size(), 1);
    // The save entered itself in the shared pending list and was completed as done; closing
    // screens wait on that list.
    EXPECT_EQ(savePhotoFeatures().results(), std::vector<QString>({PendingSaveList::kDone}));
    // The thumbnail is filled apart from the save, so it may still be empty when the action is
    // idle.
    ASSERT_TRUE(QTest::qWaitFor([action] { return !action->thumbnail()->isEmpty(); },
                                tarnwell::testing::remainingTestWaitMs()));

    action->pressShutter();
    ASSERT_TRUE(waitForIdle(action));
    EXPECT_EQ(answers().size(), 2u) << "appended to the list";
}

// A refused save has to undo itself: no answer, no file in the job's folder. It must also end its
// entry in the shared pending list, or every photo screen after it would wait for ever when
// closing.
TEST_F(CameraScreensTest, AGalleryRefusalShowsTheErrorAndEveryLaterScreenStillCloses) {
    gallery_->refusing = true;
    auto* screen = open<TakePhotoScreen>();
    screen->cameraAction()->pressShutter();
    ASSERT_TRUE(waitForIdle(screen->cameraAction()));
    AlertDialogCard* dialog = errorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), "Error");
    EXPECT_EQ(dialog->contentLabel()->text(), "The gallery refused access to the album");
    EXPECT_TRUE(registry->getValue(QStringLiteral("photos")).isNull());
    // The folder is read for files only, so an empty folder that was made on the way does not
    // matter.
    EXPECT_EQ(QDir(home_.filePath("media/7/photos")).entryList(QDir::Files), QStringList());
    PageHost::of(&window_)->pop(dialog);

    screen->pressClose();
    // The closing state shows at once, while the page itself goes later, hence the wait.
    EXPECT_TRUE(screen->isClosing());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !isOpen(screen); }, tarnwell::testing::remainingTestWaitMs()));

    gallery_->refusing = false;
    auto* later = open<TakePhotoScreen>();
    later->pressClose();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !isOpen(later); }, tarnwell::testing::remainingTestWaitMs()));
}

// An answer that is not a list cannot take another item. The capture gives up with an error rather
// than replace the value, and leaves no file that no answer refers to.
TEST_F(CameraScreensTest, ACorruptAnswerIsKeptAndTheCaptureFails) {
    registry->setValue(QStringLiteral("photos"), Value(QStringLiteral("not a list")));
    auto* screen = open<TakePhotoScreen>();
    screen->cameraAction()->pressShutter();
    ASSERT_TRUE(waitForIdle(screen->cameraAction()));
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(registry->getValue(QStringLiteral("photos")), Value(QStringLiteral("not a list")));
    EXPECT_EQ(QDir(home_.filePath("media/7/photos")).entryList(QDir::Files), QStringList());
}

TEST_F(CameraScreensTest, ThePhotoScreenWaitsForItsSavesBeforeClosing) {
    auto* screen = open<TakePhotoScreen>();
    // Stands for a save still running. The screen cannot finish closing until this entry is
    // completed.
    PendingSaveList::Entry running = savePhotoFeatures().add();
    screen->pressClose();
    ASSERT_TRUE(tarnwell::testing::waitUntil([screen] { return screen->isClosing(); },
                                             "the screen closing"));
    EXPECT_TRUE(screen->isClosing());
    // Closing has begun but the page is still there, held by the entry above.
    EXPECT_TRUE(isOpen(screen));
    running.complete(PendingSaveList::kDone);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !isOpen(screen); }, tarnwell::testing::remainingTestWaitMs()));

    // The back request waits too, then leaves the screen open under its overlay; the host's
    // own pop closes it at once.
    auto* again = open<TakePhotoScreen>();
    // True tells the caller that the request was handled, although the screen stays. No save is
    // pending here, so the wait in it ends by itself.
    EXPECT_TRUE(finish(again->didPopRoute()));
    EXPECT_TRUE(again->isClosing());
    EXPECT_TRUE(isOpen(again));
    EXPECT_TRUE(PageHost::of(&window_)->maybePop());
    EXPECT_FALSE(isOpen(again));
}

// While recording, every way out is refused: the close press shows a bar, and the host's pop
// returns false. A second shutter press stops and saves the video, and only then does the close
// icon work.
TEST_F(CameraScreensTest, AVideoIsRecordedTimedAndSavedAndTheScreenGuardsItsClose) {
    auto* screen = open<TakeVideoScreen>();
    CameraAction* action = screen->cameraAction();
    action->pressShutter();
    // Starting a recording also makes the action busy for a while, so its state is read after
    // that.
    ASSERT_TRUE(waitForIdle(action));
    EXPECT_TRUE(action->isRecording());
    EXPECT_TRUE(screen->recordingNotifier()->value());
    EXPECT_TRUE(screen->stopwatch()->isRunning());
    // The camera cannot be switched in the middle of a recording, so its button is hidden.
    EXPECT_FALSE(action->switchButton()->isVisible());

    screen->pressClose();
    SnackBar* bar = PageHost::of(&window_)->snackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(isOpen(screen));
    EXPECT_FALSE(PageHost::of(&window_)->maybePop());
    EXPECT_TRUE(isOpen(screen));

    // The stopwatch runs on real time, so this waits for a second to pass; the count is in
    // milliseconds.
    EXPECT_TRUE(tarnwell::testing::waitUntil(
        [screen] { return screen->stopwatch()->countUpTime() >= 1000; },
        "the stopwatch counting to a second"));
    EXPECT_GE(screen->stopwatch()->countUpTime(), 1000);
    action->pressShutter();
    ASSERT_TRUE(waitForIdle(action));
    EXPECT_FALSE(action->isRecording());
    EXPECT_FALSE(screen->stopwatch()->isRunning());
    // Stopping also sets the count back, so the next recording starts from zero.
    EXPECT_EQ(screen->stopwatch()->countUpTime(), 0);
    ASSERT_EQ(answers().size(), 1u);
    const ValueMap answer = *answers().front().asMap();
    EXPECT_EQ(answer.keys(),
              QStringList({"path", "createdDate", "isAnnotated", "orignalVideoItemPath"}));
    const QString path = *answer.value("path").asText();
    EXPECT_TRUE(path.startsWith(home_.filePath("media/7/videos/")));
    EXPECT_TRUE(QFile::exists(path));
    // The still lies beside the video under the same name without its four-character ending:
    // clip.mp4 would go with clip_thumbnail.jpeg.
    EXPECT_TRUE(QFile::exists(path.chopped(4) + "_thumbnail.jpeg")) << "the still";

    // Neither a pop by the host nor the back request closes it; the close icon does.
    EXPECT_FALSE(PageHost::of(&window_)->maybePop());
    EXPECT_TRUE(finish(screen->didPopRoute()));
    EXPECT_TRUE(isOpen(screen));
    screen->pressClose();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !isOpen(screen); }, tarnwell::testing::remainingTestWaitMs()));
}

// The photo screen gives up its camera when the app goes inactive and opens the same one on
// return. The switch is pressed first so that this is the front camera, which a plain restart of
// the set-up with the first camera would miss.
TEST_F(CameraScreensTest, InactiveThenResumedReopensTheSameCameraOnThePhotoScreenOnly) {
    auto* photo = open<TakePhotoScreen>();
    photo->cameraAction()->pressSwitch();
    waitForSetUp(photo);
    ASSERT_EQ(photo->controller()->description(), kFront);
    photo->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(photo->controller(), nullptr);
    // Released and not just hidden: the fake has no camera open any more.
    EXPECT_EQ(camera_->openNow(), QStringList());
    photo->applicationStateChanged(Qt::ApplicationActive);
    waitForSetUp(photo);
    ASSERT_TRUE(photo->controller());
    EXPECT_EQ(photo->controller()->description(), kFront);
    PageHost::of(&window_)->pop(photo);

    cameraSwitched() = false;
    auto* video = open<TakeVideoScreen>();
    const std::shared_ptr<CameraController> kept = video->controller();
    QCoreApplication::processEvents();
    // Sent through the application object, so that it would reach the video screen by any
    // connection it had made.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // Time for a wrong new controller to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    // The very same controller object, not an equal new one.
    EXPECT_EQ(video->controller(), kept);
    EXPECT_TRUE(kept->isInitialized());
}

TEST_F(CameraScreensTest, ABodyWiderThan550GetsTheColumnElseTheBar) {
    // The limit itself still gets the bar: 551 is wide, 550 is not.
    for (const auto& [width, wide] : std::vector<std::pair<int, bool>>{{551, true}, {550, false}}) {
        window_.resize(width, 800);
        auto* screen = open<TakePhotoScreen>();
        screen->resize(width, 800);
        QCoreApplication::processEvents();
        CameraAction* action = screen->cameraAction();
        EXPECT_EQ(action->isWide(), wide) << width;
        if (wide) {
            EXPECT_EQ(action->size(), QSize(72, 220));
            // QRect's right() is the last pixel inside, hence the - 1. The column is 92 wide and
            // 32 from the edge, with the 72 wide action in its middle, 10 in from each side. For
            // 551 that is 551 - 1 - 32 - 10 = 508.
            EXPECT_EQ(action->geometry().right(), width - 1 - 32 - (92 - 72) / 2);
        } else {
            // The bar spans the whole width along the bottom 120 pixels, so it starts at 680.
            EXPECT_EQ(action->geometry(), QRect(0, 800 - 120, width, 120));
        }
        PageHost::of(&window_)->pop(screen);
    }
}

// The colour is found by falling back: secondaryContainer if the theme sets it, else secondary,
// else primary. The cases take away one colour at a time.
TEST_F(CameraScreensTest, TheBarsShutterAndThumbnailGroundAreTheSecondaryContainer) {
    struct Case {
        std::optional<QColor> secondaryContainer;
        std::optional<QColor> secondary;
        QColor expected;
    };
    const QColor container(0x3B, 0x46, 0x60);
    const QColor secondary(0xF5, 0xF5, 0xF5);
    const std::vector<Case> cases = {
        {container, secondary, container},
        {std::nullopt, secondary, secondary},
        {std::nullopt, std::nullopt, standInTheme()->colorScheme.primary},
    };
    for (const Case& each : cases) {
        auto theme = std::make_shared<EngineTheme>(*standInTheme());
        // A colour no case expects, so that taking primaryContainer by mistake would show.
        theme->colorScheme.primaryContainer = QColor(0xE4, 0xD4, 0xFF);
        theme->colorScheme.secondaryContainer = each.secondaryContainer;
        theme->colorScheme.secondary = each.secondary;
        auto* screen = new TakePhotoScreen(field(), theme);
        PageHost::of(&window_)->push(screen);
        waitForSetUp(screen);
        CameraAction* action = screen->cameraAction();
        // These grounds belong to the bar layout; the window is narrow enough to get it.
        ASSERT_FALSE(action->isWide());
        // The middle of the ring's top.
        const QImage shutter = action->shutter()->grab().toImage();
        EXPECT_EQ(shutter.pixelColor(ShutterButton::kRingSide / 2, 4), each.expected);
        // A picture with nothing in it shows the ground inside the frame.
        QImage clear(8, 8, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        action->thumbnail()->setImage(clear);
        const QImage thumbnail = action->thumbnail()->grab().toImage();
        EXPECT_EQ(thumbnail.pixelColor(CaptureThumbnail::kSide / 2, CaptureThumbnail::kSide / 2),
                  each.expected);
        PageHost::of(&window_)->pop(screen);
    }
}

// The ring is the scene's colour on the column; its edges keep it in sight on a bright scene
// and on a dark one, while idle and while recording.
TEST(ShutterButtonTest, TheRingIsOutlinedOnABrightAndOnADarkScene) {
    // stop says whether the button shows the stop square in place of its idle look.
    struct Case {
        const char* what;
        ShutterButton::Look look;
        bool stop;
    };
    const QColor error(0xE6, 0x00, 0x60);
    const std::vector<Case> cases = {
        {"photo", {Qt::white, Qt::white, error}, false},
        {"video", {Qt::white, error, error}, false},
        {"recording", {Qt::white, Qt::transparent, error}, true},
        {"bar", {QColor(0x3B, 0x46, 0x60), QColor(0x3B, 0x46, 0x60), error}, false},
    };
    for (const Case& each : cases) {
        // White, a pale yellow and black. A white ring on the white scene can only be told apart
        // by its edges, which is the hard case.
        for (const QColor scene :
             {QColor(Qt::white), QColor(0xFF, 0xF4, 0xD0), QColor(Qt::black)}) {
            QWidget ground;
            // Makes the widget paint its Window colour, so the scene is really behind the button
            // in the grab.
            ground.setAutoFillBackground(true);
            QPalette palette = ground.palette();
            palette.setColor(QPalette::Window, scene);
            ground.setPalette(palette);
            ground.resize(100, 100);
            auto* shutter = new ShutterButton(each.look, &ground);
            shutter->setShowsStop(each.stop);
            shutter->move(14, 14);
            const QImage shown = ground.grab().toImage();
            // The band across the ring's top, above the disc and the stop square.
            const tarnwell::testing::InkOnGround ring =
                tarnwell::testing::inkOnGround(shown, QRect(14, 10, ShutterButton::kRingSide, 10));
            EXPECT_GE(ring.ratio, 3.0)
                << each.what << " on " << scene.name().toStdString() << ": " << ring;
        }
    }
}

TEST_F(CameraScreensTest, TheScreensInEachDeviceClassForReview) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The previews are gathered afresh for each picture and passed to the wait apart from the rest
    // of the window, because screens come and go between shots.
    const auto shoot = [&](const QString& name) {
        QList<QWidget*> previews;
        for (QWidget* preview : window_.findChildren<TextureView*>()) {
            previews.append(preview);
        }
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRestAround(window_, previews))
            << name.toStdString();
        const QString path = folder + QStringLiteral("/camera_screen_%1.png").arg(name);
        // ASSERT leaves only this lambda, so after a failed save the test goes on to the next
        // step.
        ASSERT_TRUE(window_.grab().save(path));
    };
    // By the 550 limit the phone gets the bar and both tablets the column.
    const std::pair<const char*, QSize> devices[] = {
        {"phone", {390, 844}}, {"tablet_landscape", {1280, 720}}, {"tablet_portrait", {800, 1280}}};
    for (const auto& [device, size] : devices) {
        const QString name = QString::fromLatin1(device);
        window_.resize(size);
        QCoreApplication::processEvents();
        auto* photo = open<TakePhotoScreen>();
        photo->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(photo->cameraAction()));
        // The thumbnail comes after the save, and the picture should show it filled.
        ASSERT_TRUE(
            QTest::qWaitFor([photo] { return !photo->cameraAction()->thumbnail()->isEmpty(); },
                            tarnwell::testing::remainingTestWaitMs()));
        shoot(QStringLiteral("photo_") + name);
        gallery_->refusing = true;
        photo->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(photo->cameraAction()));
        shoot(QStringLiteral("photo_error_") + name);
        // The error dialog would otherwise lie over the closing picture that follows.
        PageHost::of(&window_)->pop(errorDialog());
        gallery_->refusing = false;
        // An entry held open keeps the screen in its closing state long enough to be drawn.
        PendingSaveList::Entry running = savePhotoFeatures().add();
        photo->pressClose();
        shoot(QStringLiteral("photo_closing_") + name);
        running.complete(PendingSaveList::kDone);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !isOpen(photo); },
                                    tarnwell::testing::remainingTestWaitMs()));

        auto* video = open<TakeVideoScreen>();
        video->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(video->cameraAction()));
        // Lets the recording time move off zero before the picture is taken.
        ASSERT_TRUE(tarnwell::testing::waitUntil(
            [video] { return video->stopwatch()->countUpTime() >= 1000; },
            "the stopwatch counting to a second"));
        // During a recording this does not close the screen but brings up the bar, which belongs
        // in the picture.
        video->pressClose();
        shoot(QStringLiteral("video_recording_") + name);
        // Ends the recording before the page is taken away, so the next device starts from rest.
        video->cameraAction()->pressShutter();
        ASSERT_TRUE(waitForIdle(video->cameraAction()));
        PageHost::of(&window_)->pop(video);
        // The bar belongs to the window's host and outlives the page, so it would show up in the
        // next device's first picture.
        ASSERT_TRUE(tarnwell::testing::waitUntil(
            [this] { return PageHost::of(&window_)->snackBar() == nullptr; }, "the bar gone"));
    }
}

}  // namespace
}  // namespace quillmere::testing
