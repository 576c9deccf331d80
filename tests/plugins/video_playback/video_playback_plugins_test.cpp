// The video playback plug-ins on a real engine messenger and texture table, asked through the
// module's services: a player's pictures rendered into a texture, the process's libmpv version
// and thumbnails of a clip's first frame, with the fallbacks after a broken file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/platform/platform_channel.h"
#include "core/platform/platform_textures.h"
#include "core/services/device/device_plugin_call.h"
#include "core/services/device/media_libraries_service.h"
#include "core/services/device/video_output_service.h"
#include "core/services/device/video_thumbnail_service.h"
#include "fast_video_thumbnail/fast_video_thumbnail_plugin.h"
#include "media_libs/media_libs_plugin.h"
#include "media_video_output/media_video_output_plugin.h"
#include "message_router.h"
#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/mpv_video_frame_grabber.h"
#include "quillmere/src/core/mpv_video_player.h"
#include "quillmere/src/models/video_item.h"
#include "software_video_output.h"
#include "support/device_error_code.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "texture_table.h"

namespace tarnwell {
namespace {

using testing::finish;

// The suite makes one of these and every test works from it. The folder is declared first because
// the paths below are built from it, and members are initialised in the order of their
// declaration. Deleting the struct removes the folder with the clips and whatever the tests put
// beside them.
struct PlaybackClips {
    QTemporaryDir folder;
    // 640 × 360 of red, and 320 × 240 of the test pattern; a file of notes and the first fifth
    // of the red clip (its index lies at the end), neither of which plays.
    QString red = folder.filePath("red clip.mp4");
    QString pattern = folder.filePath("pattern.mp4");
    QString notAVideo = folder.filePath("notes.mp4");
    QString truncated = folder.filePath("truncated.mp4");

    // The red clip has to be on disk before its first fifth can be read back. The files stay open
    // until the constructor ends, and closing them there is what flushes the notes and the cut
    // clip for the tests.
    PlaybackClips() {
        quillmere::testing::writeColourVideo(red, 640, 360, "red", 2);
        quillmere::testing::writeVideo(pattern, 320, 240);
        QFile notes(notAVideo);
        notes.open(QIODevice::WriteOnly);
        notes.write("field notes, not a video\n");
        QFile whole(red);
        whole.open(QIODevice::ReadOnly);
        QFile cut(truncated);
        cut.open(QIODevice::WriteOnly);
        cut.write(whole.read(whole.size() / 5));
    }
};

// The bounds are loose because video and JPEG coding shift the values a little: 250, 10, 5 still
// passes, while a black picture fails on its red part.
bool isRed(QColor colour) {
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

// The test pattern's bars: how many colours lie across a third of the frame's height.
qsizetype barColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    // One row is sampled at every sixteenth pixel, so a frame 320 wide gives 20 samples. A null
    // image has no width and counts 0.
    for (int x = 0; x < image.width(); x += 16) {
        // The mask drops the alpha and the low four bits of each channel, so that coding noise
        // within a bar counts once: 0xC8 and 0xCF both become 0xC0.
        colours.insert(image.pixel(x, image.height() / 3) & 0xF0F0F0);
    }
    return colours.size();
}

// Each test gets a router, a texture table and registrars of its own, while the clips are shared
// by the suite. The plug-ins are reached only through the channels set up here, as the application
// would reach them.
class VideoPlaybackPluginsTest : public ::testing::Test {
protected:
    // The tests read the clips without changing them, so writing them once is enough. Files a test
    // adds to the folder stay for the later tests and need names of their own.
    static void SetUpTestSuite() { clips_ = new PlaybackClips; }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }

    // The reset forgets the libmpv version an earlier test may have fetched; without it that
    // answer would stand in for the one the plug-in registered here should give.
    void SetUp() override {
        PlatformChannel::setMessenger(router_.messenger());
        PlatformTextures::setRegistrar(table_.registrar());
        MediaVideoOutputPluginRegisterWithRegistrar(&outputRegistrar_);
        MediaLibsPluginRegisterWithRegistrar(&librariesRegistrar_);
        FastVideoThumbnailPluginRegisterWithRegistrar(&thumbnailRegistrar_);
        MediaLibrariesService::resetForTests();
    }
    // The messenger and the registrar are set for the whole process but belong to this test's
    // router and table, which die with the fixture. Clearing them keeps later code from reaching
    // into the destroyed objects.
    void TearDown() override {
        PlatformTextures::setRegistrar(nullptr);
        PlatformChannel::setMessenger(nullptr);
    }

    // An output over a player of the file, with the events it told.
    struct Shown {
        // The output works on this player's raw handle, so the tests dispose of the output while
        // the player is still there.
        std::unique_ptr<quillmere::MpvVideoPlayer> player =
            std::make_unique<quillmere::MpvVideoPlayer>();
        quillmere::VideoOutputHandle output;
        // The list is shared with the callback, which keeps a reference of its own. An event told
        // after the struct was moved or destroyed still lands in a live list.
        std::shared_ptr<std::vector<quillmere::VideoOutputEvent>> events =
            std::make_shared<std::vector<quillmere::VideoOutputEvent>>();
    };
    // The output is created before the file is opened, so its callback is already in place when
    // the first picture arrives. The player's handle crosses to the plug-in as a plain integer.
    Shown show(const QString& path, QSize view) {
        Shown shown;
        shown.output = finish(
            outputs_.create(reinterpret_cast<std::intptr_t>(shown.player->handle().get()), view,
                            [events = shown.events](quillmere::VideoOutputEvent event) {
                                events->push_back(event);
                            }));
        shown.player->open(path);
        return shown;
    }
    // The latest frame is polled until the wanted one appears. The outcome of the wait is dropped,
    // so when the time runs out the last frame looked at comes back, null or unwanted, and the
    // caller has to check it. As a plain function pointer, the condition takes only lambdas
    // without captures.
    QImage frameOf(std::int64_t textureId, bool (*wanted)(const QImage&)) {
        QImage frame;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                frame = textures_.latestFrame(textureId);
                return !frame.isNull() && wanted(frame);
            },
            tarnwell::testing::remainingTestWaitMs()));
        return frame;
    }

    static inline PlaybackClips* clips_ = nullptr;
    // The table and the router stand before the registrars, which are built from their handles and
    // are destroyed before them.
    engine::TextureTable table_;
    engine::MessageRouter router_;
    TwPluginRegistrar outputRegistrar_{"media_video_output", router_.messenger(),
                                       table_.registrar()};
    // This plug-in and the thumbnail one get no texture registrar; of the three, only the video
    // output is given one.
    TwPluginRegistrar librariesRegistrar_{"media_libs", router_.messenger(), nullptr};
    TwPluginRegistrar thumbnailRegistrar_{"fast_video_thumbnail", router_.messenger(), nullptr};
    VideoOutputService outputs_;
    PlatformTextures textures_;
};

TEST_F(VideoPlaybackPluginsTest, ThePlayersPicturesAreRenderedIntoATextureUntilDisposed) {
    // The file is only opened here and play() comes later, so the first picture has to arrive
    // without playback being asked for.
    Shown shown = show(clips_->red, QSize(1280, 720));
    EXPECT_GT(shown.output.textureId, 0);
    const QImage frame = frameOf(shown.output.textureId, [](const QImage& image) {
        return isRed(image.pixelColor(image.width() / 2, image.height() / 2));
    });
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(640, 360)) << "the picture's own size within a larger view";
    // Alpha is checked by itself, since isRed() looks at the three colours only.
    EXPECT_EQ(frame.pixelColor(5, 5).alpha(), 255);
    // A frame in the texture does not prove that the event has been delivered too, hence a second
    // wait. It must succeed before front() may be called on the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.events->empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(shown.events->front().kind, quillmere::VideoOutputEvent::Kind::firstFrame);
    EXPECT_EQ(shown.events->front().picture, QSize(640, 360));

    // A smaller view bounds the frames, the aspect kept; the picture's size stays the clip's.
    finish(outputs_.setViewSize(shown.output.id, QSize(320, 320)));
    // Playing brings new pictures, which are rendered within the new bound. The wait is for a
    // width of 320 because the old frame of 640 may still be the latest; halving 640 × 360 to that
    // width gives 320 × 180.
    shown.player->play();
    const QImage bounded =
        frameOf(shown.output.textureId, [](const QImage& image) { return image.width() == 320; });
    EXPECT_EQ(bounded.size(), QSize(320, 180));
    EXPECT_EQ(shown.events->size(), 1u) << "no size event while the picture keeps its size";

    finish(outputs_.dispose(shown.output.id));
    EXPECT_TRUE(textures_.latestFrame(shown.output.textureId).isNull()) << "texture released";
    // A disposed id is answered like one that never existed, for a second disposal as well as for
    // a new size.
    EXPECT_EQ(testing::deviceErrorCodeOf(outputs_.dispose(shown.output.id)), "unknown_id");
    EXPECT_EQ(testing::deviceErrorCodeOf(outputs_.setViewSize(shown.output.id, {})), "unknown_id");
    // The output does not own the player: disposing of the output leaves the player alive, to be
    // disposed of separately.
    EXPECT_TRUE(shown.player->dispose());
    EXPECT_FALSE(shown.player->dispose()) << "once only";
}

TEST_F(VideoPlaybackPluginsTest, APictureSizeChangeIsTold) {
    // The view is larger than both clips, so neither is scaled and the sizes seen are the clips'
    // own.
    Shown shown = show(clips_->red, QSize(2000, 2000));
    // The red clip's first picture must have been told before the next file is opened. Otherwise
    // the event at index 1 need not be the change of size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.events->empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    shown.player->open(clips_->pattern);
    shown.player->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.events->size() >= 2; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(shown.events->at(1).kind, quillmere::VideoOutputEvent::Kind::size);
    EXPECT_EQ(shown.events->at(1).picture, QSize(320, 240));
    // Between the files the player may show a black picture of the new size first.
    const QImage pattern = frameOf(shown.output.textureId, [](const QImage& image) {
        // A black picture counts a single colour and fails on the bars, and a leftover red frame
        // fails on its width of 640.
        return image.width() == 320 && barColoursOf(image) > 3;
    });
    // Both conditions are checked again because frameOf() also returns an unwanted frame once its
    // time is up.
    EXPECT_EQ(pattern.width(), 320);
    EXPECT_GT(barColoursOf(pattern), 3);
    finish(outputs_.dispose(shown.output.id));
}

TEST_F(VideoPlaybackPluginsTest, CallsThatNameNoPlayerOrNoOutputAreRefused) {
    struct Case {
        const char* method;
        Json arguments;
        const char* code;
    };
    // These go straight to the channel, since the service's typed calls could not leave out the
    // handle or send an id as text. A missing handle and a zero one are bad arguments, whereas an
    // id of the wrong type counts as unknown.
    const Case cases[] = {
        {"create", Json{{"width", 10}, {"height", 10}}, "bad_arguments"},
        {"create", Json{{"handle", 0}}, "bad_arguments"},
        {"setSize", Json{{"id", 99}, {"width", 10}, {"height", 10}}, "unknown_id"},
        {"dispose", Json{{"id", 99}}, "unknown_id"},
        {"dispose", Json{{"id", "1"}}, "unknown_id"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.method + item.arguments.dump());
        EXPECT_EQ(testing::deviceErrorCodeOf(
                      callDevicePlugin("tarnwell/media_video_output", item.method, item.arguments)),
                  QString::fromLatin1(item.code));
    }
}

TEST_F(VideoPlaybackPluginsTest, RenderSizesStayWithinTheView) {
    struct Case {
        QSize picture;
        QSize view;
        QSize rendered;
    };
    // The smaller of the two ratios decides: 720 × 1280 in 400 × 400 is scaled by 400 / 1280 =
    // 0.3125, giving 225 × 400. A larger view never enlarges the picture, and a default QSize sets
    // no bound. In the 1 × 1 view the height would come to about 0.56, yet neither side may fall
    // to zero.
    const Case cases[] = {
        {{1280, 720}, {640, 640}, {640, 360}}, {{1280, 720}, {1920, 1080}, {1280, 720}},
        {{720, 1280}, {400, 400}, {225, 400}}, {{1280, 720}, {}, {1280, 720}},
        {{3840, 2160}, {1, 1}, {1, 1}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(plugins::SoftwareVideoOutput::renderSize(item.picture, item.view), item.rendered);
    }
}

TEST_F(VideoPlaybackPluginsTest, TheMediaLibrariesAnswerTheClientVersionOnce) {
    MediaLibrariesService libraries;
    const std::optional<unsigned long> version = finish(libraries.ensureInitialized());
    ASSERT_TRUE(version.has_value());
    // libmpv packs the major version into the bits above the low sixteen: version 2.1 is 2 × 65536
    // + 1 = 131073, and shifting gives 2.
    EXPECT_EQ(*version >> 16, 2u) << "libmpv 2's client API";
    // Without the plug-in the first answer still holds; afresh there is none.
    PlatformChannel::setMessenger(engine::MessageRouter().messenger());
    // A new service object gives the version the earlier one fetched, so the answer is kept
    // outside the objects.
    EXPECT_EQ(finish(MediaLibrariesService().ensureInitialized()), version);
    MediaLibrariesService::resetForTests();
    engine::MessageRouter bare;
    PlatformChannel::setMessenger(bare.messenger());
    EXPECT_EQ(finish(MediaLibrariesService().ensureInitialized()), std::nullopt);
}

TEST_F(VideoPlaybackPluginsTest, ThumbnailsAreJpegsOfTheFirstFrameWithinTheBox) {
    VideoThumbnailService thumbnails;
    struct Case {
        QString video;
        int maxWidth;
        int maxHeight;
        std::optional<QSize> written;
    };
    // The box bounds without enlarging: 640 × 360 within 128 × 128 is scaled by 0.2 to 128 × 72,
    // and within 1000 × 1000 it keeps its size. A row without a size expects a refusal and no
    // file.
    const Case cases[] = {
        {clips_->red, 128, 128, QSize(128, 72)},
        {clips_->red, 1000, 1000, QSize(640, 360)},
        {clips_->pattern, 64, 128, QSize(64, 48)},
        {clips_->notAVideo, 128, 128, std::nullopt},
        {clips_->folder.filePath("missing.mp4"), 128, 128, std::nullopt},
    };
    int index = 0;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.video.toStdString());
        // Each row writes to a name of its own, or a file left by an earlier row would make a
        // failed one look written.
        const QString target = clips_->folder.filePath(QStringLiteral("thumb%1.jpeg").arg(index++));
        const bool written = finish(
            thumbnails.thumbnailFile({item.video, target, item.maxWidth, item.maxHeight, 90}));
        EXPECT_EQ(written, item.written.has_value());
        EXPECT_EQ(QFile::exists(target), item.written.has_value()) << "nothing half-written";
        if (item.written) {
            QImageReader reader(target);
            EXPECT_EQ(reader.format(), "jpeg");
            const QImage read = reader.read();
            EXPECT_EQ(read.size(), *item.written);
            if (item.video == clips_->red) {
                EXPECT_TRUE(isRed(read.pixelColor(read.width() / 2, read.height() / 2)));
            }
        }
    }
}

TEST_F(VideoPlaybackPluginsTest, ABrokenVideoFallsBackToTheFrameGrabberThenThePlaceholder) {
    const QString media = clips_->folder.filePath("media");
    QDir().mkpath(media);
    const quillmere::MediaPathGuard guard(media);
    auto service = std::make_shared<VideoThumbnailService>();
    auto grabber = std::make_shared<quillmere::MpvVideoFrameGrabber>(5000);
    struct Case {
        QString source;
        bool thumbnailed;
    };
    for (const Case& item : {Case{clips_->pattern, true}, Case{clips_->truncated, false},
                             Case{clips_->notAVideo, false}}) {
        SCOPED_TRACE(item.source.toStdString());
        // The clips lie outside the folder the guard is built over, so each is copied into it
        // first.
        const QString path = media + "/" + QFileInfo(item.source).completeBaseName() + ".mp4";
        // QFile::copy() does not overwrite, so an older copy has to go first.
        QFile::remove(path);
        QFile::copy(item.source, path);
        const quillmere::VideoItem video(path, quillmere::DateTime::local(2024, 1, 5, 10, 0));
        const quillmere::ImageView shown =
            finish(video.createThumbnailWidget(64, guard, service, grabber));
        // Only the pattern clip leaves a thumbnail file. For the other two both the service and
        // the grabber come up empty, and the view shows the asset instead.
        EXPECT_EQ(QFile::exists(video.thumbnailPath()), item.thumbnailed);
        EXPECT_EQ(shown.isAsset(), !item.thumbnailed) << "the placeholder";
    }
    // Without the plug-in's service, the frame libmpv shows.
    const QString path = media + "/grabbed.mp4";
    QFile::copy(clips_->pattern, path);
    const quillmere::VideoItem grabbed(path, quillmere::DateTime::local(2024, 1, 5, 10, 0));
    // With a null service the grabber alone has to supply the picture, and it must also leave a
    // readable thumbnail file.
    EXPECT_FALSE(finish(grabbed.createThumbnailWidget(64, guard, nullptr, grabber)).isAsset());
    EXPECT_FALSE(QImage(grabbed.thumbnailPath()).isNull());
}

}  // namespace
}  // namespace tarnwell
