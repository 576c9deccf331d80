// The gallery plug-in with XDG pictures and videos folders at temporary folders, asked through
// the module's gallery service.
#include "library_saver/library_saver_plugin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "core/platform/platform_channel.h"
#include "core/services/device/gallery_service.h"
#include "message_router.h"
#include "support/device_error_code.h"
#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::deviceErrorCodeOf;
using testing::finish;

// Reads a file's raw bytes, so comparing two results checks byte-for-byte equality and not just
// that both pictures look alike.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Each test gets its own temporary home, with the two XDG variables pointing at folders inside it.
// The plug-in is registered on the router's messenger and PlatformChannel is given that same
// messenger, so a call on gallery_ reaches the plug-in and its result can be checked on disk.
class LibrarySaverPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_PICTURES_DIR", pictures().toUtf8());
        qputenv("XDG_VIDEOS_DIR", videos().toUtf8());
        // The variable belongs to the process, so a value inherited from the shell would refuse
        // access in tests that expect it.
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        LibrarySaverPluginRegisterWithRegistrar(&registrar_);
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        // Environment variables outlive the fixture, while the folders they name are deleted with
        // home_. Left set, they would point later tests in this process at folders that are gone.
        for (const char* variable :
             {"XDG_PICTURES_DIR", "XDG_VIDEOS_DIR", "TARNWELL_PERMISSIONS_DENIED"}) {
            qunsetenv(variable);
        }
        // The messenger comes from router_, which is destroyed after TearDown, so the static
        // channel has to let go of it first.
        PlatformChannel::setMessenger(nullptr);
    }

    // Only the path is built here; the folder is not created. The tests rely on this, both to see
    // the plug-in make it and to put a file in its place.
    QString pictures() const { return home_.filePath("Pictures"); }
    QString videos() const { return home_.filePath("Videos"); }
    QString source(const QString& name) const { return home_.filePath(name); }

    QTemporaryDir home_;
    // Must be declared before registrar_, whose initializer calls router_.messenger().
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"library_saver", router_.messenger()};
    GalleryService gallery_;
};

TEST_F(LibrarySaverPluginTest, ImagesAndVideosGoIntoTheAlbumFoldersWithTheExtensionOfTheirContent) {
    quillmere::testing::writeJpeg(source("photo.jpg"), 40, 20);
    // The explicit format wins over the suffix, so this is PNG data under a .jpg name. The saved
    // copy must therefore be called Sketch.png.
    QImage(8, 8, QImage::Format_RGB32).save(source("drawn.jpg"), "PNG");
    quillmere::testing::writeVideo(source("clip.bin"), 64, 48);

    EXPECT_TRUE(finish(gallery_.hasAccess("Orvale")));
    EXPECT_TRUE(finish(gallery_.requestAccess("Orvale")));
    EXPECT_EQ(finish(gallery_.saveImage(source("photo.jpg"), "KOV_20240305_140709", "Orvale")),
              pictures() + "/Orvale/KOV_20240305_140709.jpg");
    EXPECT_EQ(finish(gallery_.saveImage(source("drawn.jpg"), "Sketch", "Orvale")),
              pictures() + "/Orvale/Sketch.png");
    // saveVideo takes no name: the base name "clip" comes from the source, and the extension
    // changes from .bin to .mp4 because of the content.
    EXPECT_EQ(finish(gallery_.saveVideo(source("clip.bin"), "Orvale")),
              videos() + "/Orvale/clip.mp4");
    // Equal bytes show that the picture was copied as it is and not decoded and encoded again.
    EXPECT_EQ(contentOf(pictures() + "/Orvale/KOV_20240305_140709.jpg"),
              contentOf(source("photo.jpg")));
    EXPECT_TRUE(QFile::exists(source("photo.jpg"))) << "a copy, not a move";
}

TEST_F(LibrarySaverPluginTest, TheSameNameTwiceKeepsBoth) {
    quillmere::testing::writeJpeg(source("first.jpg"), 40, 20);
    // The sides are swapped, 20 by 40 against 40 by 20, so the size alone later tells which
    // picture a saved file holds.
    quillmere::testing::writeJpeg(source("second.jpg"), 20, 40);
    quillmere::testing::writeVideo(source("clip.mp4"), 64, 48);
    const QString album = pictures() + "/Orvale/";
    EXPECT_EQ(finish(gallery_.saveImage(source("first.jpg"), "KOV_1", "Orvale")),
              album + "KOV_1.jpg");
    // A taken name gets a counter in front of the extension, and the counter rises until a name is
    // free: KOV_1.jpg, KOV_1 (1).jpg, then KOV_1 (2).jpg.
    EXPECT_EQ(finish(gallery_.saveImage(source("second.jpg"), "KOV_1", "Orvale")),
              album + "KOV_1 (1).jpg");
    EXPECT_EQ(finish(gallery_.saveImage(source("second.jpg"), "KOV_1", "Orvale")),
              album + "KOV_1 (2).jpg");
    EXPECT_EQ(QImage(album + "KOV_1.jpg").size(), QSize(40, 20)) << "the first is not overwritten";
    EXPECT_EQ(finish(gallery_.saveVideo(source("clip.mp4"), "Orvale")),
              videos() + "/Orvale/clip.mp4");
    EXPECT_EQ(finish(gallery_.saveVideo(source("clip.mp4"), "Orvale")),
              videos() + "/Orvale/clip (1).mp4");
}

TEST_F(LibrarySaverPluginTest, ADeniedPermissionOrAFolderThatCannotBeMadeRefusesAccess) {
    quillmere::testing::writeJpeg(source("photo.jpg"), 40, 20);
    qputenv("TARNWELL_PERMISSIONS_DENIED", "photos");
    EXPECT_FALSE(finish(gallery_.hasAccess("Orvale")));
    EXPECT_FALSE(finish(gallery_.requestAccess("Orvale")));
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("photo.jpg"), "KOV", "Orvale")),
              QStringLiteral("access_denied"));
    // A refused save must not leave an empty folder behind. The second half also needs this path
    // to be free for its blocking file.
    EXPECT_FALSE(QDir(pictures()).exists());

    // A file where the pictures folder belongs: the album can be neither found nor made.
    qunsetenv("TARNWELL_PERMISSIONS_DENIED");
    QFile blocker(pictures());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(finish(gallery_.hasAccess("Orvale")));
    EXPECT_FALSE(finish(gallery_.requestAccess("Orvale")));
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("photo.jpg"), "KOV", "Orvale")),
              QStringLiteral("access_denied"));
}

TEST_F(LibrarySaverPluginTest, BadAlbumsVanishedSourcesAndNonImagesAreRefused) {
    quillmere::testing::writeJpeg(source("photo.jpg"), 40, 20);
    // A real, readable file with an image suffix, so that only its content can be the reason for
    // the refusal.
    QFile text(source("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("field notes\n");
    text.close();
    // An album has to be one plain folder name: empty text, the two dot names and anything with a
    // slash or backslash are refused.
    for (const char* album : {"", ".", "..", "a/b", "../Orvale", "a\\b"}) {
        EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("photo.jpg"), "KOV", album)),
                  QStringLiteral("bad_arguments"))
            << album;
    }
    // The image name is held to the same rule, as it too becomes part of the path.
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("photo.jpg"), "../KOV", "Orvale")),
              QStringLiteral("bad_arguments"));
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("gone.jpg"), "KOV", "Orvale")),
              QStringLiteral("file_not_found"));
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveVideo(source("gone.mp4"), "Orvale")),
              QStringLiteral("file_not_found"));
    EXPECT_EQ(deviceErrorCodeOf(gallery_.saveImage(source("notes.jpg"), "KOV", "Orvale")),
              QStringLiteral("not_an_image"));
    // Seen from the pictures folder, the album "../Orvale" would be this very path, one level up
    // in home_.
    EXPECT_FALSE(QFileInfo::exists(home_.filePath("Orvale"))) << "nothing outside the folders";
}

}  // namespace
}  // namespace tarnwell
