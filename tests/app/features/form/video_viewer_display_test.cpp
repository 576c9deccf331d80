// The video viewer on a virtual display over the real video output and media libraries
// plug-ins: clips encoded by libmpv at the start and copied into the job's video folder of the
// file storage manager, the application's form analytics logging into a recorder. Playback,
// the end, dragging the bar, deleting and closing; screenshots in the three device classes.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/analytics/i_analytics_service.h"
#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/services/device/media_libraries_service.h"
#include "core/services/device/video_output_service.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "features/lookup/services/form_analytics_service.h"
#include "media_libs/media_libs_plugin.h"
#include "media_video_output/media_video_output_plugin.h"
#include "message_router.h"
#include "quillmere/src/core/i_frame_textures.h"
#include "quillmere/src/core/i_media_libraries.h"
#include "quillmere/src/core/i_video_outputs.h"
#include "quillmere/src/core/mpv_video_player.h"
#include "quillmere/src/custom_widgets/media/display_video_screen.h"
#include "quillmere/src/custom_widgets/media/play_pause_button.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/media/video_position_bar.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/scoped_data_home.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "texture_table.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace video_viewer_cases {

using quillmere::DisplayVideoScreen;

// One job for the whole fixture: the registry gets it as a number, while the path guard and each
// new video get it as the text "31". These must agree, so that the clips lie in the folder the
// guard is made for.
constexpr qint64 kViewerJobId = 31;
const QString kViewerKey = QStringLiteral("site_videos");

// Registers under the type id of the engine's interface, while the object made is the
// application's implementation. The engine looks services up by interface, so the two type
// arguments must not be swapped.
template <typename Service, typename Implementation>
void useViewerService() {
    quillmere::EngineServices::locator().registerFactory(
        typeid(Service), [](const std::any&) { return std::make_shared<Implementation>(); });
}

// Registers the same key again with a factory that yields an empty pointer. After teardown the
// messenger and the texture registrar are gone, so a lookup must not build a service that would
// talk to them.
template <typename Service>
void dropViewerService() {
    quillmere::EngineServices::locator().registerFactory(
        typeid(Service), [](const std::any&) { return std::shared_ptr<void>(); });
}

// The clips, made once: two seconds of blue at 640 × 360 and three of the test pattern.
struct ViewerClips {
    // Must stay the first member: members are initialised in the order they are declared, and both
    // paths below are built from this folder. Its destructor removes the folder with the encoded
    // clips.
    QTemporaryDir folder;
    QString blue = folder.filePath("blue.mp4");
    QString pattern = folder.filePath("pattern.mp4");
    ViewerClips() {
        quillmere::testing::writeColourVideo(blue, 640, 360, "0x2060c0", 2);
        // Three seconds leave room on both sides of a drag: half is about 1500 ms and a quarter
        // about 750 ms, both far from the end. The moving test pattern also gives the screenshots
        // a picture with detail.
        quillmere::testing::encodeVideo(
            pattern, QStringLiteral("av://lavfi:testsrc=duration=3:size=640x360:rate=25"));
    }
};

class VideoViewerDisplayTest : public ::testing::Test {
protected:
    // Runs once for all the tests of the suite, since encoding the clips is the slow part. The
    // tests work on copies, so deleting a video in one of them leaves the clips here intact for
    // the next.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        clips_ = new ViewerClips;
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }

    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so nothing is written to storage unless
        // the temporary data home could be made.
        ASSERT_TRUE(dataHome_.isValid());
        // The application's channels and textures are pointed at this fixture's own router and
        // table. The two plug-in registrars hold the same ones, so a call from a service reaches
        // the plug-in registered below within the test program.
        PlatformChannel::setMessenger(router_.messenger());
        PlatformTextures::setRegistrar(table_.registrar());
        MediaVideoOutputPluginRegisterWithRegistrar(&outputRegistrar_);
        MediaLibsPluginRegisterWithRegistrar(&librariesRegistrar_);
        MediaLibrariesService::resetForTests();
        useViewerService<quillmere::IMediaLibraries, MediaLibrariesService>();
        useViewerService<quillmere::IVideoOutputs, VideoOutputService>();
        useViewerService<quillmere::IFrameTextures, PlatformTextures>();
        // The locator outlives a single test, so only the first test registers here. Later ones
        // find the registration, and it still leads to their analytics_, because
        // recordedAnalytics() hands out one static object.
        if (!sl().isRegistered<IAnalyticsService>()) {
            sl().registerLazySingleton<IAnalyticsService>([] { return recordedAnalytics(); });
        }
        // The recorder is shared by all tests of the program, so what earlier ones logged has to
        // go. Otherwise the delete test's wait for an event would end at once on an old one, and
        // its exact list of names would not match.
        analytics_->events.clear();
        analytics_->containerViews.clear();
        // The instance is chosen before the guard below and before addVideo(), because both take
        // their paths from this storage.
        storage_->switchInstance(QStringLiteral("HVDC-PROD"), 7);
        registry_->setJobId(kViewerJobId);
        registry_->setFilePathManager(storage_);
        registry_->setFormAnalyticsService(std::make_shared<FormAnalyticsService>());
        // Made only now, since it depends on the storage's current instance. finish() waits for
        // the outcome, so that open() can hand a ready guard to the screen.
        guard_ = finish(quillmere::MediaPathGuard::forJob(storage_, QString::number(kViewerJobId)));
        showWindow(QSize(390, 844));
    }

    // Takes things down from the top: dialogs, then pages, then the window, then the services, and
    // last the registrar and the messenger. Screens and players may still use the channels while
    // they go, so these must be cut off after them, not before.
    void TearDown() override {
        for (QWidget* route : host()->dialogs()) {
            host()->pop(route);
        }
        for (QWidget* route : host()->pages()) {
            host()->pop(route);
        }
        window_.reset();
        // Objects released with deleteLater() die only when their deferred-delete event is
        // delivered. It is sent here, while the services and channels are still in place, and the
        // wait that follows lets late messages run out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(200);
        dropViewerService<quillmere::IMediaLibraries>();
        dropViewerService<quillmere::IVideoOutputs>();
        dropViewerService<quillmere::IFrameTextures>();
        PlatformTextures::setRegistrar(nullptr);
        PlatformChannel::setMessenger(nullptr);
    }

    // Replaces the window, which destroys the old one and its child widgets, so a screen must be
    // closed before the next call. The ASSERT leaves only this helper: if the window is never
    // exposed, theme_ keeps its former value.
    void showWindow(QSize size) {
        window_ = std::make_unique<QWidget>();
        window_->resize(size);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), remainingTestWaitMs()));
        // Either side below 550 selects the small theme. 390 × 844 is small by its width, while
        // 1280 × 800 and 800 × 1280 both get the large theme.
        theme_ = std::make_shared<const quillmere::EngineTheme>(EngineThemeAdapter::fromTheme(
            size.width() < 550 || size.height() < 550 ? smallTheme() : largeTheme()));
    }
    quillmere::PageHost* host() const { return quillmere::PageHost::of(window_.get()); }

    // A copy of the clip as a new video of the job, its map appended to the question's list.
    quillmere::VideoItem addVideo(const QString& clip, int minute) {
        // A new millisecond for the new video's name; a slow machine only gives more of them.
        QTest::qWait(2);
        // The date differs only in its minute, so a test with two videos gives them different
        // maps. The item is only a description with a path here; the file itself is put there by
        // the copy below.
        const quillmere::VideoItem made = finish(quillmere::VideoItem::fromCameraVideo(
            quillmere::DateTime::local(2024, 1, 5, 10, minute), storage_,
            QString::number(kViewerJobId)));
        // QFile::copy() never overwrites: it returns false if the target exists. This is why two
        // videos must not get the same name.
        EXPECT_TRUE(QFile::copy(clip, made.path()));
        // For the first video the question has no list, asList() gives null and an empty one is
        // started. The list is copied, extended and stored back, so a second call leaves two maps
        // in the order they were added.
        quillmere::Value stored = registry_->getValue(kViewerKey);
        quillmere::ValueList list = stored.asList() ? *stored.asList() : quillmere::ValueList();
        list.emplace_back(made.toJson());
        registry_->setValue(kViewerKey, quillmere::Value(std::move(list)));
        return made;
    }

    // The host takes the screen over: no test deletes it, and closing it destroys it. Tests that
    // close the screen therefore hold it in a QPointer, as a plain pointer would dangle
    // afterwards.
    DisplayVideoScreen* open(const quillmere::VideoItem& video, bool readOnly = false) {
        auto* screen = new DisplayVideoScreen(
            DisplayVideoScreen::Fields{.video = video, .readOnly = readOnly, .guard = guard_},
            quillmere::RegistryField(kViewerKey, *registry_), theme_);
        // Connected before the push, so that a release at any later moment is counted. The lambda
        // uses the fixture, which outlives the screen because TearDown destroys the window first.
        QObject::connect(screen, &DisplayVideoScreen::released, [this] { ++releases_; });
        host()->push(screen);
        return screen;
    }
    // The spy hears only signals sent after this call, so call it straight after open(), before
    // anything runs the event loop; a start that was missed would let the wait run out. The signal
    // alone is not enough: a frame must also have reached the view.
    static bool playing(DisplayVideoScreen* screen) {
        QSignalSpy started(screen, &DisplayVideoScreen::playbackStarted);
        return QTest::qWaitFor(
            [&] { return !started.isEmpty() && !screen->videoView()->frame().isNull(); },
            remainingTestWaitMs());
    }
    // The QPointer turns null when the screen is destroyed, so this proves deletion and not just
    // hiding. Deferred deletes are sent at each poll, since the screen may be waiting for one.
    bool closed(QPointer<DisplayVideoScreen> screen) {
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return screen.isNull();
            },
            remainingTestWaitMs());
    }
    // Looks at the last dialog of the host's list and gives null if there is none or if it is
    // another kind of widget. Ask again after each click instead of keeping the pointer, because
    // an answer closes the card.
    quillmere::AlertDialogCard* alert() const {
        const std::vector<QWidget*> shown = host()->dialogs();
        return shown.empty() ? nullptr : qobject_cast<quillmere::AlertDialogCard*>(shown.back());
    }
    // Drags the bar from the fraction of its width to the same place and lets go.
    static void dragBarTo(DisplayVideoScreen* screen, double fraction) {
        // The bar exists only once a picture is shown, so wait for playing() first. The point is
        // rounded to whole pixels: 0.5 on a bar 390 wide presses at x = 195. Callers therefore
        // compare times with a tolerance.
        quillmere::VideoPositionBar* bar = screen->positionBar();
        const QPoint at(qRound(bar->width() * fraction), bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QTest::mouseMove(bar, at);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    }

    static inline ViewerClips* clips_ = nullptr;
    // Declared ahead of storage_, so the temporary data home is in place before the storage
    // manager is constructed and goes only after it.
    ScopedDataHome dataHome_;
    engine::TextureTable table_;
    engine::MessageRouter router_;
    // Built from router_ and table_, so it must be declared after them; members are destroyed in
    // reverse order, which also keeps both alive for as long as the registrars.
    TwPluginRegistrar outputRegistrar_{"media_video_output", router_.messenger(),
                                       table_.registrar()};
    // No texture registrar is passed, as this plug-in is given only the message channel.
    TwPluginRegistrar librariesRegistrar_{"media_libs", router_.messenger(), nullptr};
    // One recorder for the whole program: the locator keeps its first registration.
    static std::shared_ptr<RecordingAnalyticsService> recordedAnalytics() {
        static const auto recorder = std::make_shared<RecordingAnalyticsService>();
        return recorder;
    }
    std::shared_ptr<RecordingAnalyticsService> analytics_ = recordedAnalytics();
    std::shared_ptr<FileStorageManager> storage_ = std::make_shared<FileStorageManager>();
    std::shared_ptr<quillmere::OvJsonWidgetRegistry> registry_ =
        quillmere::OvJsonWidgetRegistry::custom()->copyWith({});
    // A placeholder, because the member needs a value before SetUp can build the real guard for
    // the job.
    quillmere::MediaPathGuard guard_{QString()};
    std::unique_ptr<QWidget> window_;
    std::shared_ptr<const quillmere::EngineTheme> theme_;
    // Counts the released signals of all screens opened in one test. A new fixture is made for
    // each test, so it starts at zero.
    int releases_ = 0;
};

TEST_F(VideoViewerDisplayTest, AClipPlaysFromItsFirstFrameToItsEndAndAgainFromTheStart) {
    DisplayVideoScreen* screen = open(addVideo(clips_->blue, 0));
    // These checks run before the event loop has had a turn, so they see the screen as it was
    // built, without a frame.
    EXPECT_TRUE(screen->player()->isPaused()) << "paused until the first frame";
    EXPECT_EQ(screen->position(), 0);
    EXPECT_EQ(screen->positionBar(), nullptr) << "no bar before the picture";
    ASSERT_TRUE(playing(screen));
    EXPECT_TRUE(screen->stopwatch()->isRunning());
    EXPECT_FALSE(screen->player()->isPaused());
    EXPECT_EQ(screen->pictureRect(), QRect(0, 0, 640, 360));
    ASSERT_NE(screen->positionBar(), nullptr);
    // The clip is two seconds long; the tolerance allows for the container's length differing from
    // 2000 ms by a few frames.
    EXPECT_NEAR(screen->duration(), 2000, 150);
    EXPECT_EQ(screen->positionBar()->maximum(), screen->duration());
    EXPECT_TRUE(screen->playPauseButton()->showsPause());

    // At the end the bar jumps back to 0, so its last value can't be read afterwards. The highest
    // value is kept while polling instead; the 100 ms allowed below cover the movement between the
    // last poll and the end.
    double furthest = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            furthest = std::max(furthest, screen->positionBar()->value());
            return !screen->isPlaying();
        },
        remainingTestWaitMs()));
    EXPECT_GE(furthest, screen->duration() - 100) << "the bar reached the end";
    EXPECT_EQ(screen->position(), 0);
    EXPECT_EQ(screen->positionBar()->value(), 0);
    EXPECT_EQ(screen->stopwatch()->countUpTime(), 0);
    EXPECT_FALSE(screen->stopwatch()->isRunning());
    EXPECT_FALSE(screen->playPauseButton()->showsPause());

    // Play after the end starts from the beginning, the player too.
    ASSERT_TRUE(waitUntil([&] { return screen->player()->isAtEnd(); }, "the player at its end"));
    // The screen's stop and the player's end are awaited separately, since one can come before the
    // other. Only with both reached does this click test a replay from the end.
    QTest::mouseClick(screen->playPauseButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->isPlaying());
    EXPECT_TRUE(screen->playPauseButton()->showsPause());
    // The upper limit tells a restart from a player still standing near 2000 ms, and the lower one
    // shows that it really moves on from the start.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<double> at = screen->player()->positionMs();
            return at && *at > 200 && *at < 1500 && !screen->player()->isPaused();
        },
        remainingTestWaitMs()));
    EXPECT_GT(screen->position(), 0);
}

TEST_F(VideoViewerDisplayTest, DraggingSeeksAndKeepsThePausedOrPlayingState) {
    DisplayVideoScreen* screen = open(addVideo(clips_->pattern, 0));
    ASSERT_TRUE(playing(screen));
    QTest::mouseClick(screen->playPauseButton(), Qt::LeftButton);
    ASSERT_FALSE(screen->isPlaying());
    const double duration = screen->duration();

    // With a duration of 3000 ms the drag aims at 1500 ms. The screen and the stopwatch must be
    // within 150 ms of it at once, while the player gets 300 ms and time to arrive, because its
    // seek finishes later.
    dragBarTo(screen, 0.5);
    EXPECT_NEAR(screen->position(), duration / 2, duration / 20);
    EXPECT_FALSE(screen->stopwatch()->isRunning());
    EXPECT_NEAR(screen->stopwatch()->countUpTime(), duration / 2, duration / 20);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::optional<double> at = screen->player()->positionMs();
            return at && std::abs(*at - duration / 2) < duration / 10;
        },
        remainingTestWaitMs()));
    // Time for a wrong resumption to show; a slow machine only hides it, never fails by it.
    QTest::qWait(300);
    EXPECT_TRUE(screen->player()->isPaused()) << "still paused after the drag";
    EXPECT_FALSE(screen->isPlaying());

    // Playing again from about the middle, so that the press below interrupts a running clip.
    // Press and release are sent separately here, unlike in dragBarTo(), to look at the state in
    // between.
    QTest::mouseClick(screen->playPauseButton(), Qt::LeftButton);
    quillmere::VideoPositionBar* bar = screen->positionBar();
    const QPoint quarter(bar->width() / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, quarter);
    EXPECT_TRUE(screen->player()->isPaused()) << "held while dragging";
    EXPECT_FALSE(screen->stopwatch()->isRunning());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, quarter);
    EXPECT_TRUE(screen->stopwatch()->isRunning()) << "resumed at release";
    EXPECT_FALSE(screen->player()->isPaused());
    // For 3000 ms the limit is 750 - 150 = 600 ms. There is no upper limit, as the stopwatch is
    // already running again.
    EXPECT_GE(screen->stopwatch()->countUpTime(), qint64(duration / 4) - duration / 20);
}

TEST_F(VideoViewerDisplayTest, TheBarLiesAlongTheBottomOfTheFittedPicture) {
    // No value in bar means that no place is expected, as for a picture without a size.
    struct Case {
        QSizeF area;
        QSizeF picture;
        std::optional<QRectF> bar;
    };
    // The bar is 30 high and its bottom edge is that of the fitted picture. 640 × 360 in 400 × 600
    // scales by 0.625 to 400 × 225, which spans 187.5 to 412.5, so the bar starts at 382.5. 360 ×
    // 640 in 800 × 600 becomes 337.5 wide, leaving 231.25 on each side. 4000 × 100 in 400 × 100
    // becomes 10 high, from 45 to 55, so the bar starts at 25.
    const Case cases[] = {
        // Wider than the area: full width, the picture centred vertically.
        {{400, 600}, {640, 360}, QRectF(0, 382.5, 400, 30)},
        // Taller: full height, inset on both sides, the bar at the area's bottom.
        {{800, 600}, {360, 640}, QRectF(231.25, 570, 337.5, 30)},
        // The same aspect: the whole area.
        {{640, 360}, {1280, 720}, QRectF(0, 330, 640, 30)},
        // A picture lower than the bar: the bar rises above it, centred on the area's middle.
        {{400, 100}, {4000, 100}, QRectF(0, 25, 400, 30)},
        {{400, 600}, {0, 0}, std::nullopt},
    };
    for (const Case& item : cases) {
        const std::optional<QRectF> placed =
            quillmere::VideoPositionBar::placeIn(item.area, item.picture);
        // Stops the test if one side has a place and the other has none, so that item.bar is never
        // dereferenced while empty.
        ASSERT_EQ(placed.has_value(), item.bar.has_value());
        if (placed) {
            EXPECT_EQ(*placed, *item.bar);
        }
    }
}

TEST_F(VideoViewerDisplayTest, DeletingAsksThenRemovesTheMapBothFilesAndLogs) {
    const quillmere::VideoItem kept = addVideo(clips_->blue, 0);
    const quillmere::VideoItem removed = addVideo(clips_->blue, 1);
    // addVideo() copies only the clip, so a thumbnail is written by hand. Without it the later
    // check that the thumbnail is gone would pass even if nothing had been deleted. Its content
    // doesn't matter.
    QFile thumbnail(removed.thumbnailPath());
    ASSERT_TRUE(thumbnail.open(QIODevice::WriteOnly));
    thumbnail.write("jpeg");
    thumbnail.close();

    QPointer<DisplayVideoScreen> screen = open(removed);
    ASSERT_TRUE(playing(screen));
    ASSERT_NE(screen->deleteButton(), nullptr);
    // After "No" the screen stays open, so there is no closing to wait for; this signal with false
    // marks the end of the question.
    QSignalSpy finished(screen.data(), &DisplayVideoScreen::deleteFinished);
    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, remainingTestWaitMs()));
    EXPECT_EQ(alert()->titleLabel()->text(), QStringLiteral("Remove video"));
    EXPECT_EQ(alert()->contentLabel()->text(),
              QStringLiteral("Are you sure you want to remove this video from the form?"));
    ASSERT_EQ(alert()->actionButtons().size(), 2u);
    EXPECT_EQ(alert()->actionButtons()[0]->text(), QStringLiteral("Yes"));
    EXPECT_EQ(alert()->actionButtons()[1]->text(), QStringLiteral("No"));
    QTest::mouseClick(alert()->actionButtons()[1], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, remainingTestWaitMs()));
    EXPECT_EQ(finished.takeFirst().at(0).toBool(), false);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(screen.isNull()) << "\"No\" changes nothing";
    EXPECT_EQ(registry_->getValue(kViewerKey).asList()->size(), 2u);
    EXPECT_TRUE(QFile::exists(removed.path()));

    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, remainingTestWaitMs()));
    QTest::mouseClick(alert()->actionButtons()[0], Qt::LeftButton);
    ASSERT_TRUE(closed(screen));
    // Kept in a variable because left points into it; a pointer taken from the temporary would
    // dangle after this line.
    const quillmere::Value stored = registry_->getValue(kViewerKey);
    const quillmere::ValueList* left = stored.asList();
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->size(), 1u);
    EXPECT_EQ(*left->front().asMap(), kept.toJson());
    EXPECT_FALSE(QFile::exists(removed.path()));
    EXPECT_FALSE(QFile::exists(removed.thumbnailPath()));
    EXPECT_TRUE(QFile::exists(kept.path()));
    EXPECT_EQ(releases_, 1);
    // The event may be logged after the screen has closed, so it is awaited. The exact list then
    // shows that one removal logs one event and that the earlier "No" logged none.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !analytics_->events.empty(); }, remainingTestWaitMs()));
    EXPECT_EQ(analytics_->names(), std::vector<QString>{QStringLiteral("remove_video")});

    // The last video: the question is left without a value.
    screen = open(kept);
    ASSERT_TRUE(playing(screen));
    QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, remainingTestWaitMs()));
    QTest::mouseClick(alert()->actionButtons()[0], Qt::LeftButton);
    ASSERT_TRUE(closed(screen));
    // The value must be null, not an empty list, once the last map is gone.
    EXPECT_TRUE(registry_->getValue(kViewerKey).isNull());
    EXPECT_FALSE(QFile::exists(kept.path()));
    EXPECT_EQ(releases_, 2);
}

TEST_F(VideoViewerDisplayTest, BackAndABarrierTapReleaseOnceAtAnyMoment) {
    const quillmere::VideoItem video = addVideo(clips_->blue, 0);
    // Before the first frame, once playing, and twice in a row.
    QPointer<DisplayVideoScreen> early = open(video);
    // Pressed before the event loop runs, so the player is released while it is still opening the
    // file.
    early->pressBack();
    ASSERT_TRUE(closed(early));
    EXPECT_EQ(releases_, 1);

    QPointer<DisplayVideoScreen> screen = open(video);
    ASSERT_TRUE(playing(screen));
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    ASSERT_TRUE(closed(screen));
    EXPECT_EQ(releases_, 2);

    screen = open(video);
    ASSERT_TRUE(playing(screen));
    // The second tap reaches a screen that is already closing but not yet deleted, as its deletion
    // is deferred. It must not count again: releases_ goes from 2 to 3, not to 4.
    screen->tapBarrier();
    screen->tapBarrier();
    ASSERT_TRUE(closed(screen));
    EXPECT_EQ(releases_, 3);

    screen = open(video);
    screen->tapBarrier();
    ASSERT_TRUE(closed(screen));
    EXPECT_EQ(releases_, 4);
    // Nothing of the released players is heard later: time for a wrong call to show, which a
    // slow machine only hides, never fails by.
    QTest::qWait(500);
    EXPECT_EQ(releases_, 4);
    // Four closings later the question still has its list, so leaving the viewer does not touch
    // the stored videos.
    EXPECT_TRUE(registry_->getValue(kViewerKey).asList() != nullptr);
}

TEST_F(VideoViewerDisplayTest, AMissingOrBrokenFileShowsNoPictureAndTheButtonsStillWork) {
    const quillmere::VideoItem missing = addVideo(clips_->blue, 0);
    // Only the file goes; the map stays in the question's list, as it would for a video lost from
    // the disk.
    QFile::remove(missing.path());
    const quillmere::VideoItem broken = addVideo(clips_->blue, 1);
    QFile::remove(broken.path());
    QFile notes(broken.path());
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("field notes kept under .mp4");
    notes.close();
    for (const quillmere::VideoItem& video : {missing, broken}) {
        SCOPED_TRACE(video.path().toStdString());
        QPointer<DisplayVideoScreen> screen = open(video);
        // Time for a wrong picture to show; nothing announces that none will come, and a slow
        // machine only hides one, never fails by it.
        QTest::qWait(1500);
        EXPECT_TRUE(screen->videoView()->frame().isNull());
        EXPECT_EQ(screen->positionBar(), nullptr);
        // The screen counts as playing from the moment it opens, even without a picture. The first
        // click therefore pauses and the second one plays again.
        QTest::mouseClick(screen->playPauseButton(), Qt::LeftButton);
        EXPECT_FALSE(screen->isPlaying());
        QTest::mouseClick(screen->playPauseButton(), Qt::LeftButton);
        EXPECT_TRUE(screen->isPlaying());
        QTest::mouseClick(screen->deleteButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, remainingTestWaitMs()));
        QTest::mouseClick(alert()->actionButtons()[0], Qt::LeftButton);
        ASSERT_TRUE(closed(screen));
    }
    EXPECT_TRUE(registry_->getValue(kViewerKey).isNull()) << "delete still removes the maps";
}

TEST_F(VideoViewerDisplayTest, AReadOnlyViewerHasNoDelete) {
    // Needs no wait for a picture, since the buttons exist as soon as the screen is built. The
    // screen is left open and TearDown pops it.
    DisplayVideoScreen* screen = open(addVideo(clips_->blue, 0), true);
    EXPECT_EQ(screen->deleteButton(), nullptr);
    EXPECT_NE(screen->backButton(), nullptr);
}

TEST_F(VideoViewerDisplayTest, ScreenshotsWhilePlaying) {
    const quillmere::VideoItem video = addVideo(clips_->pattern, 0);
    const std::pair<const char*, QSize> devices[] = {{"phone", QSize(390, 844)},
                                                     {"tablet_landscape", QSize(1280, 800)},
                                                     {"tablet_portrait", QSize(800, 1280)}};
    for (const auto& [device, size] : devices) {
        // Has to come before open(), which takes both the host and the theme from the current
        // window. The first pass also replaces the window made in SetUp.
        showWindow(size);
        QPointer<DisplayVideoScreen> screen = open(video);
        ASSERT_TRUE(playing(screen));
        // Half a second of the three-second clip puts the bar visibly off its start and leaves
        // time to draw before the end sets the position back to 0.
        ASSERT_TRUE(waitUntil([&] { return screen->position() >= 500; }, "half a second played"));
        saveScreenshot(window_.get(), QStringLiteral("video_viewer_playing_%1").arg(device),
                       Drawing::live);
        screen->pressBack();
        // The screen must be gone before the next pass destroys this window.
        ASSERT_TRUE(closed(screen));
    }
}

}  // namespace video_viewer_cases

}  // namespace tarnwell::testing
