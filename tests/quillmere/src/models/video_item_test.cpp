/*
 * Exercises VideoItem on real files in a temporary directory: making a thumbnail or falling back
 * to a placeholder, taking a picked image as the thumbnail, deleting, and refusing paths outside
 * the media folder. Thumbnail services and frame grabbers are passed in, mostly as fakes, so a
 * test chooses which source succeeds and then looks at what each one was asked for. Calls that
 * give a task are run to their end through finish before their results are checked. One test puts
 * the mpv grabber in place of the fake and feeds it a generated video.
 */
#include "quillmere/src/models/video_item.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/mpv_video_frame_grabber.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "support/fake_file_path_manager.h"
#include "support/fake_video_services.h"
#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"

namespace quillmere {
namespace {

using testing::FakeVideoFrameGrabber;
using testing::FakeVideoThumbnailService;
using Outcome = FakeVideoThumbnailService::Outcome;

// Expected when the video file itself does not exist; kNoThumbnail is expected when the video is
// there but no source could make a picture of it.
const QString kMissingVideo = QStringLiteral("assets/images/placeholder.png");
const QString kNoThumbnail = QStringLiteral("assets/images/video_thumbnail_placeholder.png");

class VideoItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folders.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(videos()));
    }

    QString media() const { return root.path() + "/7"; }
    QString videos() const { return media() + "/videos"; }

    // The bytes are no playable video, so a thumbnail can only come from the fakes or from a file
    // already there. The local QFile closes on return, which flushes the bytes before the caller
    // reads them.
    VideoItem videoFile(const QString& name) const {
        VideoItem video(videos() + "/" + name, DateTime::now());
        QFile file(video.path());
        file.open(QIODevice::WriteOnly);
        file.write("video bytes");
        return video;
    }

    ImageView thumbnail(const VideoItem& video, std::shared_ptr<IVideoThumbnailService> service,
                        std::shared_ptr<IVideoFrameGrabber> grabber, int size = 64) {
        return tarnwell::testing::finish(
            video.createThumbnailWidget(size, guard, std::move(service), std::move(grabber)));
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir root;
    // Must stay below root: members are initialised in declaration order, and media() reads
    // root.path(). The folder itself does not exist yet at this point, as SetUp makes it later.
    MediaPathGuard guard{media()};
    std::shared_ptr<FakeVideoFrameGrabber> frameGrabber =
        std::make_shared<FakeVideoFrameGrabber>(QByteArray("frame"));
};

TEST_F(VideoItemTest, TheServiceMakesTheThumbnailWhenItCan) {
    const VideoItem video = videoFile("20240305_140709123.mp4");
    // The ".mp4" ending gives way to "_thumbnail.jpeg" in the same folder.
    EXPECT_EQ(video.thumbnailPath(), videos() + "/20240305_140709123_thumbnail.jpeg");
    auto service = std::make_shared<FakeVideoThumbnailService>(Outcome::writes);
    EXPECT_EQ(thumbnail(video, service, frameGrabber), ImageView::file(video.thumbnailPath(), 64));
    ASSERT_EQ(service->requests.size(), 1u);
    const VideoThumbnailRequest& request = service->requests[0];
    EXPECT_EQ(request.videoPath, video.path());
    EXPECT_EQ(request.thumbnailPath, video.thumbnailPath());
    // The bounds are twice the widget's size: 64 asked for gives 128 by 128 here.
    EXPECT_EQ(request.maxWidth, 128);
    EXPECT_EQ(request.maxHeight, 128);
    EXPECT_EQ(request.quality, 100);
    // The grabber is a fallback, so it must stay unused when the service succeeds.
    EXPECT_TRUE(frameGrabber->addresses.isEmpty());
    // Once made, the thumbnail is shown without asking again.
    EXPECT_EQ(thumbnail(video, service, frameGrabber, 48),
              ImageView::file(video.thumbnailPath(), 48));
    EXPECT_EQ(service->requests.size(), 1u);
}

TEST_F(VideoItemTest, TheMediaPlayerStandsInForAFailingService) {
    // Each outcome gets a video of its own. With a shared name, the thumbnail saved in the first
    // round would be found in the second, and the throwing service would not be reached.
    for (const Outcome outcome : {Outcome::fails, Outcome::throws}) {
        const VideoItem video = videoFile(outcome == Outcome::fails ? "a.mp4" : "b.mp4");
        auto service = std::make_shared<FakeVideoThumbnailService>(outcome);
        EXPECT_EQ(thumbnail(video, service, frameGrabber),
                  ImageView::file(video.thumbnailPath(), 64));
        EXPECT_EQ(contents(video.thumbnailPath()), "frame");
        // The grabber receives a file address, where the service receives the plain path.
        EXPECT_EQ(frameGrabber->addresses.last(), "file:///" + video.path());
    }
}

TEST_F(VideoItemTest, APlatformWithoutTheServiceOrThePlayerStillGetsAThumbnailOrThePlaceholder) {
    const VideoItem grabbed = videoFile("c.mp4");
    // A null service is skipped and the grabber asked directly; with both null, as below, the
    // result is an asset.
    EXPECT_EQ(thumbnail(grabbed, nullptr, frameGrabber),
              ImageView::file(grabbed.thumbnailPath(), 64));
    const VideoItem neither = videoFile("d.mp4");
    EXPECT_TRUE(thumbnail(neither, nullptr, nullptr).isAsset());
    // Falling back to the placeholder must not leave a file behind, since a file under this name
    // would later pass for the thumbnail.
    EXPECT_FALSE(QFile::exists(neither.thumbnailPath()));
}

TEST_F(VideoItemTest, PlaceholdersWhenNoThumbnailCanBeMade) {
    auto failing = std::make_shared<FakeVideoThumbnailService>(Outcome::fails);
    auto noFrame = std::make_shared<FakeVideoFrameGrabber>(std::nullopt);
    // Built without videoFile, so nothing exists at this path. The empty request list below shows
    // that the video's existence is checked before the service is asked.
    const VideoItem missing(videos() + "/missing.mp4", DateTime::now());
    EXPECT_EQ(thumbnail(missing, failing, noFrame), ImageView::asset(kMissingVideo, 64));
    EXPECT_TRUE(failing->requests.empty());

    const VideoItem video = videoFile("c.mp4");
    // The same failing sources as above, but now the video exists, so the other placeholder is
    // expected.
    EXPECT_EQ(thumbnail(video, failing, noFrame), ImageView::asset(kNoThumbnail, 64));
    EXPECT_FALSE(QFile::exists(video.thumbnailPath()));
}

TEST_F(VideoItemTest, AVideoNotNamedMp4IsNeverOverwrittenByItsThumbnail) {
    const VideoItem video = videoFile("clip.MOV");
    // With no ".mp4" to replace, the name comes back unchanged, and writing a thumbnail there
    // would destroy the video.
    ASSERT_EQ(video.thumbnailPath(), video.path());
    // The video itself exists under the thumbnail's name, so nothing is made.
    auto service = std::make_shared<FakeVideoThumbnailService>(Outcome::writes);
    thumbnail(video, service, frameGrabber);
    EXPECT_TRUE(service->requests.empty());
    EXPECT_EQ(contents(video.path()), "video bytes");
}

TEST_F(VideoItemTest, ThumbnailOfARealVideoFromTheMediaPlayer) {
    VideoItem video(videos() + "/real.mp4", DateTime::now());
    // Makes a decodable 160 by 96 video, which the plain bytes from videoFile could not stand for.
    testing::writeVideo(video.path(), 160, 96);
    auto throwing = std::make_shared<FakeVideoThumbnailService>(Outcome::throws);
    EXPECT_EQ(thumbnail(video, throwing, std::make_shared<MpvVideoFrameGrabber>()),
              ImageView::file(video.thumbnailPath(), 64));
    // The saved frame keeps the video's full size; the 64 asked for applies only to the view.
    EXPECT_EQ(QImage(video.thumbnailPath()).size(), QSize(160, 96));
}

TEST_F(VideoItemTest, APickedImageBecomesTheThumbnailOnce) {
    const VideoItem video = videoFile("d.mp4");
    const QString picked = root.path() + "/picked.jpg";
    // The second pass finds a thumbnail already in place and must leave it, so "first" is what
    // remains. The file is closed before each call so that its bytes are on disk when they are
    // copied.
    for (const char* bytes : {"first", "second"}) {
        QFile file(picked);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        video.setThumbnailPath(picked, guard);
    }
    // Neither an absent path nor a null string may clear or replace the existing thumbnail.
    video.setThumbnailPath(std::nullopt, guard);
    video.setThumbnailPath(QString(), guard);
    EXPECT_EQ(contents(video.thumbnailPath()), "first");
}

TEST_F(VideoItemTest, DeletingRemovesThumbnailAndVideo) {
    const VideoItem video = videoFile("e.mp4");
    // The video doubles as the picked image merely to put some file under the thumbnail's name.
    video.setThumbnailPath(video.path(), guard);
    ASSERT_TRUE(QFile::exists(video.thumbnailPath()));
    EXPECT_TRUE(video.deleteVideoAndThumbnail(guard));
    EXPECT_FALSE(QFile::exists(video.path()));
    EXPECT_FALSE(QFile::exists(video.thumbnailPath()));
}

TEST_F(VideoItemTest, APathOutsideTheMediaFolderIsRefused) {
    // Inside the temporary directory but beside the "7" folder, which is the one the guard was
    // built with.
    const QString outsidePath = root.path() + "/keep.mp4";
    QFile file(outsidePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const VideoItem outside(outsidePath, DateTime::now());
    auto service = std::make_shared<FakeVideoThumbnailService>(Outcome::writes);
    // The refusal comes before any work: the service gets no request and the file is still there
    // at the end.
    EXPECT_THROW(thumbnail(outside, service, frameGrabber), UnsafeMediaPathException);
    EXPECT_THROW(outside.deleteVideoAndThumbnail(guard), UnsafeMediaPathException);
    EXPECT_THROW(outside.setThumbnailPath(outsidePath, guard), UnsafeMediaPathException);
    EXPECT_TRUE(service->requests.empty());
    EXPECT_TRUE(QFile::exists(outsidePath));
}

TEST_F(VideoItemTest, CameraVideosGoToTheJobsVideoFolder) {
    auto manager = std::make_shared<testing::FakeFilePathManager>(root.path());
    // Root plus job "7" gives the same folder that videos() names.
    const VideoItem video = tarnwell::testing::finish(
        VideoItem::fromCameraVideo(DateTime::now(), manager, QStringLiteral("7")));
    EXPECT_EQ(QFileInfo(video.path()).path(), videos());
    EXPECT_TRUE(video.path().endsWith(".mp4"));
}

}  // namespace
}  // namespace quillmere
