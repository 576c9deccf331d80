// The camera plug-in with two replayed feeds, on a real engine messenger and texture table,
// asked through the module's camera service: previews, pictures, recordings, moves and the
// errors the screens meet.
#include "cameras.h"

#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/services/device/camera_service.h"
#include "message_router.h"
#include "multimedia_device_source.h"
#include "quillmere/src/core/mpv_client_library.h"
#include "replay_feed_source.h"
#include "replay_recording.h"
#include "support/device_error_code.h"
#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "texture_table.h"

namespace tarnwell {
namespace {

using plugins::Cameras;
using plugins::ReplayFeedSource;
using quillmere::CameraLens;
using quillmere::ResolutionPreset;
using testing::deviceErrorCodeOf;
using testing::finish;

// The feeds: a red one of 640 × 480 seen from the back, a blue one of 320 × 240 from the front.
struct Feeds {
    // Members are initialised in the order they are declared, so the folder must come before the
    // paths built from it.
    QTemporaryDir folder;
    QString red = folder.filePath("red.mp4");
    QString blue = folder.filePath("blue.mp4");
    QString notAVideo = folder.filePath("notes.mp4");

    Feeds() {
        // Both videos last three seconds, so a longer recording has to run past the end of its
        // feed.
        quillmere::testing::writeColourVideo(red, 640, 480, "red", 3);
        quillmere::testing::writeColourVideo(blue, 320, 240, "blue", 3);
        // The name ends in .mp4 but the content is text, so a failure comes from what the file
        // holds and not from its name.
        QFile notes(notAVideo);
        notes.open(QIODevice::WriteOnly);
        notes.write("field notes, not a video\n");
    }

    QString list() const {
        // Each entry reads lens:sensor:path. The third path is never written, so that feed is
        // missing, while the fourth exists but cannot be played. The tests name the cameras by
        // position and file name, as in "Feed 2 (blue.mp4)".
        return QStringLiteral("back:90:%1;front:270:%2;external:0:%3;back:0:%4")
            .arg(red, blue, folder.filePath("missing.mp4"), notAVideo);
    }
};

// A video's length as libmpv reads it; none when it cannot be played.
std::optional<double> playedSeconds(const QString& path) {
    const quillmere::MpvClientLibrary* mpv = quillmere::MpvClientLibrary::instance();
    // Paused, so that the video does not run to its end while its length is being asked.
    const quillmere::MpvClientLibrary::Player player =
        mpv->openPictureOnlyPlayer({{"pause", "yes"}});
    // The bytes need a name of their own, because the command below holds only a pointer into
    // them.
    const QByteArray file = path.toUtf8();
    // libmpv finds the end of a command's arguments by the closing null pointer.
    const char* load[] = {"loadfile", file.constData(), nullptr};
    mpv->command(player.get(), load);
    // Each wait lasts at most a second and may return without news, so the loop goes on until the
    // file loads, ends or ten seconds have passed. An end before the load means that libmpv could
    // not open it.
    for (const QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
        const mpv_event* event = mpv->waitEvent(player.get(), 1);
        if (event->event_id == MPV_EVENT_END_FILE) {
            return std::nullopt;
        }
        if (event->event_id == MPV_EVENT_FILE_LOADED) {
            double duration = 0;
            if (mpv->getProperty(player.get(), "duration", MPV_FORMAT_DOUBLE, &duration) < 0) {
                return std::nullopt;
            }
            return duration;
        }
    }
    return std::nullopt;
}

QColor centreOf(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Encoding a video or JPEG shifts colours a little, so pure red is not expected, only a strong red
// with little of the rest.
bool isReddish(QColor colour) {
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool isBluish(QColor colour) {
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

class CameraPluginTest : public ::testing::Test {
protected:
    // The videos are encoded once for the whole suite rather than again for each test.
    static void SetUpTestSuite() { feeds_ = new Feeds; }
    static void TearDownTestSuite() {
        delete feeds_;
        feeds_ = nullptr;
    }

    void SetUp() override {
        // The variable belongs to the whole process, so a value from the shell or an earlier test
        // would otherwise refuse the cameras here.
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        // The messenger and the registrar are process-wide, and the service and textures used by
        // the tests reach the plug-in through them.
        PlatformChannel::setMessenger(router_.messenger());
        PlatformTextures::setRegistrar(table_.registrar());
        // The list is copied into the factory, so the source it makes does not depend on feeds_.
        Cameras::registerOn(registrar_, [list = feeds_->list()] {
            return std::make_unique<ReplayFeedSource>(list);
        });
    }
    void TearDown() override {
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        // The router and the table are members of the fixture and go away after this, so the
        // process-wide pointers to them must be cleared first.
        PlatformTextures::setRegistrar(nullptr);
        PlatformChannel::setMessenger(nullptr);
    }

    quillmere::OpenedCamera open(const char* feed,
                                 ResolutionPreset preset = ResolutionPreset::max) {
        // Opens without sound, which keeps the microphone permission out of the tests that use
        // this. The camera still has to be initialised before it shows or takes anything.
        return finish(service_.create(QString::fromLatin1(feed), preset, false, std::nullopt));
    }

    // The texture's frame once one of the expected colour has come.
    QImage frameWhere(std::int64_t textureId, bool (*colour)(QColor)) {
        QImage frame;
        // The result of the wait is dropped on purpose: after a timeout the last frame is
        // returned, perhaps null or of another colour, and the caller's own expectations report
        // it. Frames left from an earlier feed are passed over until the colour fits.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                frame = textures_.latestFrame(textureId);
                return !frame.isNull() && colour(centreOf(frame));
            },
            tarnwell::testing::remainingTestWaitMs()));
        return frame;
    }

    static inline Feeds* feeds_ = nullptr;
    // The table and the router must be declared before registrar_, whose initialiser asks both of
    // them.
    engine::TextureTable table_;
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"camera", router_.messenger(), table_.registrar()};
    CameraService service_;
    PlatformTextures textures_;
};

TEST_F(CameraPluginTest, TheFeedsAreTheCamerasWithTheirLensAndSensor) {
    const std::vector<quillmere::CameraInfo> cameras = finish(service_.availableCameras());
    // The missing file and the text file are listed as well: whether a feed can be played shows
    // only when it is initialised.
    const std::vector<quillmere::CameraInfo> expected = {
        {"Feed 1 (red.mp4)", CameraLens::back, 90},
        {"Feed 2 (blue.mp4)", CameraLens::front, 270},
        {"Feed 3 (missing.mp4)", CameraLens::external, 0},
        {"Feed 4 (notes.mp4)", CameraLens::back, 0},
    };
    EXPECT_EQ(cameras, expected);

    // Entries that do not read lens:sensor:path are left out; none at all lists nothing.
    EXPECT_EQ(
        ReplayFeedSource::parse("back:90:/a.mp4;sideways:0:/b.mp4;front:x:/c.mp4;back:0;").size(),
        1u);
    EXPECT_TRUE(ReplayFeedSource::parse("").empty());
    // Only the first two colons separate fields, so a drive letter stays part of the path.
    EXPECT_EQ(ReplayFeedSource::parse("back:0:C:/feeds/yard.mp4").at(0).feedPath,
              QStringLiteral("C:/feeds/yard.mp4"));
    // Without feeds, the platform's cameras: none on a machine without one.
    EXPECT_EQ(plugins::MultimediaDeviceSource().cameras().size(),
              size_t(QMediaDevices::videoInputs().size()));
}

TEST_F(CameraPluginTest, ThePreviewShowsTheFeedAtTheSizeThePresetAllows) {
    struct Case {
        ResolutionPreset preset;
        QSize preview;
    };
    // The low preset halves the 640 × 480 feed to 320 × 240. Medium and max both give 640 × 480,
    // as the feed has no more to show and is not enlarged.
    for (const Case& test :
         {Case{ResolutionPreset::low, {320, 240}}, Case{ResolutionPreset::medium, {640, 480}},
          Case{ResolutionPreset::max, {640, 480}}}) {
        const quillmere::OpenedCamera camera = open("Feed 1 (red.mp4)", test.preset);
        EXPECT_GT(camera.textureId, 0);
        EXPECT_EQ(finish(service_.initialize(camera.cameraId)), test.preview);
        const QImage frame = frameWhere(camera.textureId, isReddish);
        EXPECT_EQ(frame.size(), test.preview);
        EXPECT_TRUE(isReddish(centreOf(frame))) << centreOf(frame).name().toStdString();
        finish(service_.dispose(camera.cameraId));
    }
}

TEST_F(CameraPluginTest, MovingToTheOtherCameraSwitchesTheFeedInTheSameTexture) {
    const quillmere::OpenedCamera camera = open("Feed 1 (red.mp4)");
    finish(service_.initialize(camera.cameraId));
    ASSERT_TRUE(isReddish(centreOf(frameWhere(camera.textureId, isReddish))));
    // The answer is the new feed's size, 320 × 240, while the texture id stays the one given when
    // the camera was opened.
    EXPECT_EQ(finish(service_.setDescription(camera.cameraId, "Feed 2 (blue.mp4)")),
              QSize(320, 240));
    const QImage blue = frameWhere(camera.textureId, isBluish);
    EXPECT_TRUE(isBluish(centreOf(blue)));
    EXPECT_EQ(blue.size(), QSize(320, 240));
    // The picture must follow the switch as well, not just the preview.
    const QString picture = finish(service_.takePicture(camera.cameraId));
    EXPECT_TRUE(isBluish(centreOf(QImage(picture))));
    QFile::remove(picture);
}

TEST_F(CameraPluginTest, APictureIsAJpegOfTheFeedsSize) {
    // The low preset limits the preview to 320 × 240, but the picture below still has the feed's
    // full 640 × 480.
    const quillmere::OpenedCamera camera = open("Feed 1 (red.mp4)", ResolutionPreset::low);
    finish(service_.initialize(camera.cameraId));
    const QString path = finish(service_.takePicture(camera.cameraId));
    EXPECT_TRUE(path.endsWith(".jpg")) << path.toStdString();
    // Format and size are asked before read(), while the reader still stands at the start of the
    // file.
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(640, 480));
    EXPECT_TRUE(isReddish(centreOf(reader.read())));
    QFile::remove(path);
}

TEST_F(CameraPluginTest, ARecordingLastsAsLongAsItRanAndIsWholeWhenStoppedAtOnce) {
    const quillmere::OpenedCamera camera = open("Feed 2 (blue.mp4)");
    finish(service_.initialize(camera.cameraId));
    finish(service_.prepareForVideoRecording(camera.cameraId));
    // The recording's length lies between the time from the start's answer to the stop's
    // call and the time from the start's call to the stop's answer, however slow the machine.
    QElapsedTimer outer;
    outer.start();
    finish(service_.startVideoRecording(camera.cameraId));
    QElapsedTimer inner;
    inner.start();
    // A recording of two seconds.
    QTest::qWait(2000);
    // Taken before the stop is asked for, so the time the stop itself needs counts only towards
    // the longest.
    const double shortest = inner.elapsed() / 1000.0;
    const QString recorded = finish(service_.stopVideoRecording(camera.cameraId));
    const double longest = outer.elapsed() / 1000.0;
    EXPECT_TRUE(recorded.endsWith(".mp4")) << recorded.toStdString();
    const std::optional<double> seconds = playedSeconds(recorded);
    ASSERT_TRUE(seconds.has_value()) << "libmpv cannot play " << recorded.toStdString();
    // The bounds leave 0.6 seconds on either side. With 2.0 seconds measured inside and 2.5
    // outside, a length from 1.4 to 3.1 passes.
    EXPECT_GE(*seconds, shortest - 0.6);
    EXPECT_LE(*seconds, longest + 0.6);

    // Stopped straight after it started: the file is short but whole.
    QElapsedTimer briefly;
    briefly.start();
    finish(service_.startVideoRecording(camera.cameraId));
    const QString brief = finish(service_.stopVideoRecording(camera.cameraId));
    const double briefLongest = briefly.elapsed() / 1000.0;
    const std::optional<double> briefSeconds = playedSeconds(brief);
    ASSERT_TRUE(briefSeconds.has_value());
    EXPECT_GT(*briefSeconds, 0.0);
    // The limit is at least a second: a round trip of 0.2 seconds gives 0.8, which is raised to
    // 1.0.
    EXPECT_LT(*briefSeconds, std::max(1.0, briefLongest + 0.6));
    QFile::remove(recorded);
    QFile::remove(brief);
}

TEST(ReplayRecordingTest, ARecordingPastTheFeedsEndStartsItAgain) {
    struct Case {
        double start;
        double seconds;
        const char* pieces;
    };
    // The feed lasts 2.9 seconds here. Starting at 2.5 leaves 0.4, so the other 1.6 of two seconds
    // come from the start again; six seconds from 1.0 need 1.9, a whole 2.9 and then 1.2. The %6%
    // before each path is its length in bytes, which lets libmpv read a path holding commas or
    // semicolons.
    const Case cases[] = {
        {0.5, 2.0, "%6%/f.mp4,start=0.500,length=2.000"},
        {2.5, 2.0, "%6%/f.mp4,start=2.500,length=0.400;%6%/f.mp4,start=0.000,length=1.600"},
        {1.0, 6.0,
         "%6%/f.mp4,start=1.000,length=1.900;%6%/f.mp4,start=0.000,length=2.900;"
         "%6%/f.mp4,start=0.000,length=1.200"},
        // Stopped at once: still about a frame.
        {1.0, 0.0, "%6%/f.mp4,start=1.000,length=0.100"},
        // At the very end: from the start again.
        {2.88, 0.5, "%6%/f.mp4,start=0.000,length=0.500"},
    };
    for (const Case& test : cases) {
        plugins::ReplayRecording recording{.feedPath = "/f.mp4",
                                           .startSeconds = test.start,
                                           .seconds = test.seconds,
                                           .feedSeconds = 2.9};
        // The argument is the length of a frame and the shortest piece. A length of 0.0 is raised
        // to 0.1, and a start at 2.88 leaves only 0.02, less than a frame, so it moves to 0.
        EXPECT_EQ(recording.editList(0.1), QStringLiteral("edl://") + test.pieces)
            << test.start << " + " << test.seconds;
    }
}

TEST(ReplayRecordingTest, ABriefRecordingStartingBetweenFramesStillHoldsAFrame) {
    QTemporaryDir folder;
    const QString feed = folder.filePath("feed.mp4");
    quillmere::testing::writeColourVideo(feed, 160, 120, "blue", 3);  // ten frames a second
    // Frames lie a tenth of a second apart: 0.05 falls halfway between two, 1.004 just after one
    // and 2.85 between the last two, at 2.8 and 2.9.
    for (const double start : {0.0, 0.05, 1.004, 2.3, 2.85}) {
        SCOPED_TRACE(start);
        const plugins::ReplayRecording recording{.feedPath = feed,
                                                 .outputPath = folder.filePath("brief.mp4"),
                                                 .startSeconds = start,
                                                 .seconds = 0.01,
                                                 .feedSeconds = 3.0,
                                                 .framesPerSecond = 10};
        const auto written = recording.encode();
        ASSERT_TRUE(written.has_value());
        const std::optional<double> seconds = playedSeconds(*written);
        ASSERT_TRUE(seconds.has_value()) << "no frame in the file";
        EXPECT_GT(*seconds, 0.0);
        EXPECT_LT(*seconds, 1.0);
        // The rounds share one output path, so a file left behind could pass for the next round's
        // result.
        QFile::remove(*written);
    }
}

TEST_F(CameraPluginTest, CallsOutOfTurnAndWhatTheFeedLacksAreClearErrors) {
    using quillmere::CameraExposureMode;
    using quillmere::CameraFlashMode;
    using quillmere::CameraFocusMode;
    const quillmere::OpenedCamera camera = open("Feed 1 (red.mp4)");
    const std::int64_t id = camera.cameraId;
    // A picture before and while it initialises.
    EXPECT_EQ(deviceErrorCodeOf(service_.takePicture(id)), QStringLiteral("not_initialized"));
    // The task is kept and not waited for, so the picture below is asked for while the
    // initialisation is still under way. It is finished before the next calls, which need a ready
    // camera.
    QCoro::Task<QSize> initialising = service_.initialize(id);
    EXPECT_EQ(deviceErrorCodeOf(service_.takePicture(id)), QStringLiteral("not_initialized"));
    finish(std::move(initialising));

    EXPECT_EQ(deviceErrorCodeOf(service_.stopVideoRecording(id)), QStringLiteral("not_recording"));
    finish(service_.startVideoRecording(id));
    // Refusing a second start or a change of camera must leave the running recording alone, which
    // the stop further down confirms by still giving its file.
    EXPECT_EQ(deviceErrorCodeOf(service_.startVideoRecording(id)),
              QStringLiteral("already_recording"));
    EXPECT_EQ(deviceErrorCodeOf(service_.setDescription(id, "Feed 2 (blue.mp4)")),
              QStringLiteral("recording"));
    QFile::remove(finish(service_.stopVideoRecording(id)));

    // What a replayed feed has and lacks.
    finish(service_.setFlashMode(id, CameraFlashMode::off));
    // A feed takes the settings that change nothing: flash off, zoom 1.0 and automatic exposure
    // and focus. The others are refused, zoom with a code of its own because it is a matter of
    // range.
    finish(service_.setZoomLevel(id, 1.0));
    finish(service_.setExposureMode(id, CameraExposureMode::automatic));
    finish(service_.setFocusMode(id, CameraFocusMode::automatic));
    EXPECT_EQ(deviceErrorCodeOf(service_.setFlashMode(id, CameraFlashMode::always)),
              QStringLiteral("unsupported"));
    EXPECT_EQ(deviceErrorCodeOf(service_.setZoomLevel(id, 2.0)),
              QStringLiteral("zoom_out_of_range"));
    EXPECT_EQ(deviceErrorCodeOf(service_.setExposureMode(id, CameraExposureMode::locked)),
              QStringLiteral("unsupported"));
    EXPECT_EQ(deviceErrorCodeOf(service_.setFocusMode(id, CameraFocusMode::locked)),
              QStringLiteral("unsupported"));

    // Gone: every call about it, and ids never given.
    finish(service_.dispose(id));
    EXPECT_EQ(deviceErrorCodeOf(service_.takePicture(id)), QStringLiteral("unknown_camera"));
    // Disposing twice is an error and not silently accepted, with the same code as for an id that
    // was never given.
    EXPECT_EQ(deviceErrorCodeOf(service_.dispose(id)), QStringLiteral("unknown_camera"));
    EXPECT_EQ(deviceErrorCodeOf(service_.initialize(id + 100)), QStringLiteral("unknown_camera"));
    // An unknown name already fails when the camera is created, before there is an id to
    // initialise.
    EXPECT_EQ(
        deviceErrorCodeOf(service_.create("Feed 9", ResolutionPreset::max, false, std::nullopt)),
        QStringLiteral("camera_not_found"));
}

TEST_F(CameraPluginTest, AFeedThatIsMissingOrNoVideoFailsToInitialise) {
    for (const char* feed : {"Feed 3 (missing.mp4)", "Feed 4 (notes.mp4)"}) {
        // Opening succeeds even for these feeds; the fault shows only in initialize. The camera
        // keeps its id afterwards, so it can and must still be disposed of.
        const quillmere::OpenedCamera camera = open(feed);
        EXPECT_EQ(deviceErrorCodeOf(service_.initialize(camera.cameraId)),
                  QStringLiteral("camera_error"))
            << feed;
        EXPECT_EQ(deviceErrorCodeOf(service_.takePicture(camera.cameraId)),
                  QStringLiteral("not_initialized"));
        finish(service_.dispose(camera.cameraId));
    }
}

TEST_F(CameraPluginTest, ADeniedPermissionRefusesTheCamera) {
    // A denied microphone matters only when sound is asked for, so the same camera opens without
    // it and is refused with it.
    qputenv("TARNWELL_PERMISSIONS_DENIED", "microphone");
    EXPECT_GT(open("Feed 1 (red.mp4)").cameraId, 0) << "no sound asked for";
    EXPECT_EQ(deviceErrorCodeOf(
                  service_.create("Feed 1 (red.mp4)", ResolutionPreset::max, true, std::nullopt)),
              QStringLiteral("permission_denied"));
    // This replaces the earlier value, so now the camera alone is denied and even a request
    // without sound fails.
    qputenv("TARNWELL_PERMISSIONS_DENIED", "camera");
    EXPECT_EQ(deviceErrorCodeOf(
                  service_.create("Feed 1 (red.mp4)", ResolutionPreset::max, false, std::nullopt)),
              QStringLiteral("permission_denied"));
}

}  // namespace
}  // namespace tarnwell
