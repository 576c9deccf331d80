/*
 * Runs MpvVideoFrameGrabber on real files: a generated clip must yield a decodable JPEG of its
 * first frame, and a missing or unreadable file must yield an empty result.
 */
#include "quillmere/src/core/mpv_video_frame_grabber.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"

namespace quillmere {
namespace {

TEST(MpvVideoFrameGrabberTest, TakesTheFirstFrameOfARealVideoAsJpeg) {
    QTemporaryDir folder;
    const QString video = folder.path() + "/clip.mp4";
    testing::writeVideo(video, 160, 96);
    MpvVideoFrameGrabber grabber;
    const std::optional<QByteArray> frame =
        tarnwell::testing::finish(grabber.screenshot("file:///" + video));
    ASSERT_TRUE(frame);
    // Naming the format makes the decoder expect JPEG data, and the unequal sides of the clip
    // would reveal a swapped width and height.
    const QImage image = QImage::fromData(*frame, "jpeg");
    EXPECT_EQ(image.size(), QSize(160, 96));
}

TEST(MpvVideoFrameGrabberTest, GivesNoFrameForAMissingOrBrokenFile) {
    QTemporaryDir folder;
    QFile broken(folder.path() + "/broken.mp4");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a video");
    // Closing flushes the bytes to disk before the grabber opens the file.
    broken.close();
    MpvVideoFrameGrabber grabber;
    for (const QString& path : {folder.path() + "/missing.mp4", broken.fileName()}) {
        EXPECT_FALSE(tarnwell::testing::finish(grabber.screenshot("file:///" + path)));
    }
}

}  // namespace
}  // namespace quillmere
