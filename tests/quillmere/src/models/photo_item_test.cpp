/*
 * Exercises PhotoItem on real files in a temporary folder: how names are derived, thumbnails made,
 * EXIF attributes passed on, annotated copies saved and photos deleted. A call that makes a
 * thumbnail returns before the thumbnail is written, since the work runs on the global thread
 * pool, so tests wait for the file or for the pool before they look. The fixture supplies the time
 * zone, the folder and the guard that the file-touching calls take as an argument. EXIF access
 * goes through an in-memory service whose coroutines are run to their end with finish.
 */
#include "quillmere/src/models/photo_item.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <stdexcept>

#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "support/fake_file_path_manager.h"
#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "time_zone.h"

namespace quillmere {
namespace {

using tarnwell::testing::ScopedTimeZone;

class PhotoItemTest : public ::testing::Test {
protected:
    // The photo folder must exist before a test writes a JPEG into it; the ASSERT form stops the
    // test here if the temporary folder could not be made.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(photos()));
    }

    QString media() const { return root.path() + "/7"; }
    QString photos() const { return media() + "/photos"; }
    PhotoItem photoAt(const QString& name) const {
        return PhotoItem(photos() + "/" + name, DateTime::local(2024, 3, 5, 14, 7, 9, 123));
    }
    static bool waitForFile(const QString& path) {
        // qWaitFor keeps processing events while it polls, so work posted back to this thread can
        // still run. It gives up when the test's own deadline is near and then returns false.
        return QTest::qWaitFor([&path] { return QFile::exists(path); },
                               tarnwell::testing::remainingTestWaitMs());
    }

    ScopedTimeZone zone{tarnwell::testing::kAuckland};
    QTemporaryDir root;
    // Built from media(), which reads root.path(), so it has to stay declared after root: members
    // are initialised in declaration order.
    MediaPathGuard guard{media()};
};

// A copy's name is the source's stem, "_annotated_", the annotation time to the second, and
// ".jpg". For the first copy that is 18 + 11 + 15 + 4 = 48 characters.
TEST_F(PhotoItemTest, AnnotatedCopiesAreNamedBesideThePhoto) {
    const PhotoItem photo = photoAt("20240305_140709123.jpg");
    const PhotoItem first = PhotoItem::fromAnotation(photo, DateTime::local(2024, 3, 5, 14, 15));
    EXPECT_EQ(first.path(), photos() + "/20240305_140709123_annotated_20240305_141500.jpg");
    EXPECT_EQ(FileItem::fileNameOf(first.path()).size(), 48);
    EXPECT_EQ(first.isAnnotated(), true);
    EXPECT_EQ(first.orignalPhotoItemPath(), photo.path());
    // The copy carries the time of the annotation, not the 14:07:09.123 of its source.
    EXPECT_EQ(first.createdDate(), DateTime::local(2024, 3, 5, 14, 15));

    // Annotating a copy extends the name already there: 44 characters of stem, 26 for the new
    // stamp and 4 for the extension make 74.
    const PhotoItem second = PhotoItem::fromAnotation(first, DateTime::local(2024, 3, 5, 14, 16));
    EXPECT_EQ(FileItem::fileNameOf(second.path()),
              "20240305_140709123_annotated_20240305_141500_annotated_20240305_141600.jpg");
    EXPECT_EQ(FileItem::fileNameOf(second.path()).size(), 74);

    // Simple extension would now give 70 + 26 + 4 = 100 characters. Instead the old stem is cut to
    // its first 50 characters and followed by 36 others, and the usual 30-character ending is
    // added, 116 in all.
    const PhotoItem third = PhotoItem::fromAnotation(second, DateTime::local(2024, 3, 5, 14, 17));
    const QString name = FileItem::fileNameOf(third.path());
    EXPECT_TRUE(name.startsWith(FileItem::fileNameOf(second.path()).left(50)))
        << name.toStdString();
    EXPECT_TRUE(name.endsWith("_annotated_20240305_141700.jpg")) << name.toStdString();
    EXPECT_EQ(name.size(), 50 + 36 + 30);
    EXPECT_EQ(QFileInfo(third.path()).path(), photos());
}

TEST_F(PhotoItemTest, DerivedNamesChangeTheFileNameOnly) {
    // The folder name contains ".jpg" too, so a replacement over the whole path would also rename
    // the folder. Nothing is created on disk here; these calls work on the path text alone.
    const PhotoItem inOddFolder(media() + "/x.jpg.d/a.jpg", DateTime::now());
    EXPECT_EQ(inOddFolder.thumbnailPath(), media() + "/x.jpg.d/a_thumbnail.jpg");
    const PhotoItem annotated = PhotoItem::fromAnotation(inOddFolder, DateTime::local(2024, 3, 5));
    EXPECT_EQ(annotated.path(), media() + "/x.jpg.d/a_annotated_20240305_000000.jpg");
    EXPECT_EQ(photoAt("a.jpg").thumbnailPath(), photos() + "/a_thumbnail.jpg");
}

TEST_F(PhotoItemTest, ThumbnailOfARealJpegIsUprightAndOneHundredTwentyWide) {
    // 200 by 100 as stored, turned a quarter clockwise for display: upright it is 100 by 200
    // with the red half on top.
    const PhotoItem photo = photoAt("turned.jpg");
    testing::writeJpeg(photo.path(), 200, 100, 6);

    // The returned view shows the photo itself, because the thumbnail does not exist yet at this
    // point.
    const ImageView shown = photo.createThumbnailWidget(48, guard);
    EXPECT_EQ(shown, ImageView::file(photo.path(), 48));
    ASSERT_TRUE(waitForFile(photo.thumbnailPath()));

    QImageReader reader(photo.thumbnailPath());
    // The content is PNG although the name ends in .jpg, so the extension must not be used to tell
    // the format.
    EXPECT_EQ(reader.format(), "png");
    const QImage thumbnail = reader.read();
    // The width is fixed at 120 and the upright proportions are kept: 200 * 120 / 100 = 240.
    // Ignoring the orientation would give 120 by 60.
    EXPECT_EQ(thumbnail.size(), QSize(120, 240));
    // One sample from the middle of each half, well away from the colour border; the bound of 200
    // rather than 255 leaves room for JPEG loss.
    EXPECT_GT(qRed(thumbnail.pixel(60, 30)), 200);
    EXPECT_GT(qBlue(thumbnail.pixel(60, 210)), 200);

    // Once the thumbnail is on disk the view points to it, with a side of 48 when none is given.
    // Rendering yields a 48 by 48 square even though the thumbnail is twice as high as wide.
    EXPECT_EQ(photo.thumbnailWidget(guard), ImageView::file(photo.thumbnailPath(), 48));
    EXPECT_EQ(photo.thumbnailWidget(guard).render().size(), QSize(48, 48));
}

// 100 * 120 / 301 is about 39.87, so rounding gives 40 where truncation would give 39.
TEST_F(PhotoItemTest, ThumbnailHeightIsRoundedInProportion) {
    const PhotoItem photo = photoAt("wide.jpg");
    testing::writeJpeg(photo.path(), 301, 100);
    photo.createThumbnailWidget(48, guard);
    ASSERT_TRUE(waitForFile(photo.thumbnailPath()));
    EXPECT_EQ(QImage(photo.thumbnailPath()).size(), QSize(120, 40));
}

TEST_F(PhotoItemTest, APhotoThatDoesNotDecodeKeepsShowingItself) {
    const PhotoItem broken = photoAt("broken.jpg");
    QFile file(broken.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    EXPECT_EQ(broken.createThumbnailWidget(64, guard), ImageView::file(broken.path(), 64));
    // The absence of a file cannot be waited for, so the pool has to finish first; otherwise the
    // check could pass merely because the job had not run yet.
    ASSERT_TRUE(
        QThreadPool::globalInstance()->waitForDone(tarnwell::testing::remainingTestWaitMs()));
    EXPECT_FALSE(QFile::exists(broken.thumbnailPath()));
    EXPECT_EQ(broken.createThumbnailWidget(64, guard), ImageView::file(broken.path(), 64));
}

// The ".jpg" in a name is matched with case, so "upper.JPG" has no separate thumbnail name and
// thumbnailPath() returns the photo's own path. Writing a thumbnail there would destroy the photo,
// hence the comparison of all its bytes before and after.
TEST_F(PhotoItemTest, APhotoNotNamedJpgIsNeverOverwrittenByItsThumbnail) {
    const PhotoItem photo = photoAt("upper.JPG");
    testing::writeJpeg(photo.path(), 200, 100);
    const QByteArray original = [&] {
        QFile file(photo.path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The precondition that gives this test its meaning: if the two paths ever differ, the
    // comparison below proves nothing.
    ASSERT_EQ(photo.thumbnailPath(), photo.path());
    photo.createThumbnailWidget(48, guard);
    QThreadPool::globalInstance()->waitForDone(tarnwell::testing::remainingTestWaitMs());
    QFile file(photo.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
}

// An EXIF store in memory, keyed by path; a path it was told to fail fails both ways.
class FakeExifService final : public IExifService {
public:
    QCoro::Task<ValueMap> readAttributes(QString path) override {
        if (path == failing) {
            // Thrown inside a coroutine, so the exception is kept in the task and comes out when
            // the task is awaited, not from this call.
            throw DeviceServiceError(QStringLiteral("exif_failed"), QStringLiteral("damaged"));
        }
        // An unknown path reads as an empty map, and value() adds no entry for it.
        ValueMap attributes = files.value(path);
        co_return attributes;
    }
    QCoro::Task<void> writeAttributes(QString path, ValueMap attributes) override {
        if (path == failing) {
            throw DeviceServiceError(QStringLiteral("exif_failed"), QStringLiteral("damaged"));
        }
        // Creates the entry for a new path. The attributes are merged into what is stored, so
        // names that are not written keep their values.
        ValueMap& stored = files[path];
        for (const auto& [name, value] : attributes) {
            stored.insert(name, value);
        }
        co_return;
    }

    QHash<QString, ValueMap> files;
    QString failing;
};

TEST_F(PhotoItemTest, ExifAttributesGoThroughTheServiceAndTheCaptionIsTheImageDescription) {
    auto exif = std::make_shared<FakeExifService>();
    const PhotoItem photo = photoAt("exif.jpg");
    // Seeded before the update, to show that writing other attributes leaves this one in place. No
    // JPEG is needed, as the fake looks at the path alone.
    exif->files[photo.path()] = ValueMap{{"Orientation", 3}};
    EXPECT_TRUE(tarnwell::testing::finish(photo.updateExifData(
        {{"ImageDescription", "Kauri by the stream"}, {"DateTimeOriginal", "2024:03:05 14:07:09"}},
        guard, exif)));
    const PhotoItemMetadata metadata = tarnwell::testing::finish(photo.getMetadata(guard, exif));
    EXPECT_EQ(metadata.caption(), "Kauri by the stream");
    EXPECT_EQ(metadata.exifData().value("Orientation"), Value(3));
    EXPECT_EQ(metadata.exifData().value("DateTimeOriginal"), Value("2024:03:05 14:07:09"));
    // The caption is not a field of its own in the JSON; it is read out of the EXIF data.
    EXPECT_EQ(metadata.toJson().keys(), QStringList{"exifData"});

    const PhotoItem plain = photoAt("plain.jpg");
    EXPECT_EQ(tarnwell::testing::finish(plain.getMetadata(guard, exif)).exifData(), ValueMap());
    EXPECT_EQ(tarnwell::testing::finish(plain.getMetadata(guard, exif)).caption(), "");

    exif->failing = plain.path();
    // The service's error reaches the caller unchanged; it is not turned into empty metadata or a
    // false result.
    EXPECT_THROW(tarnwell::testing::finish(plain.getMetadata(guard, exif)), DeviceServiceError);
    EXPECT_THROW(
        tarnwell::testing::finish(plain.updateExifData({{"ImageDescription", "x"}}, guard, exif)),
        DeviceServiceError);
}

TEST_F(PhotoItemTest, SavingAnAnnotationWritesTheFileAndItsThumbnail) {
    const PhotoItem source = photoAt("20240305_140709123.jpg");
    testing::writeJpeg(source.path(), 60, 30);
    QFile file(source.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // No time is passed, so the name is not known beforehand and the checks below ask the item for
    // its path.
    const PhotoItem annotated = PhotoItem::fromAnotation(source);
    annotated.saveAnnotatedImage(file.readAll(), guard);
    // The annotated file is there as soon as the call returns; its thumbnail comes later and has
    // to be waited for.
    EXPECT_TRUE(QFile::exists(annotated.path()));
    ASSERT_TRUE(waitForFile(annotated.thumbnailPath()));
    // A photo narrower than 120 is enlarged: 60 by 30 becomes 120 by 60.
    EXPECT_EQ(QImage(annotated.thumbnailPath()).size(), QSize(120, 60));
}

TEST_F(PhotoItemTest, DeletingRemovesThumbnailAndPhoto) {
    const PhotoItem photo = photoAt("gone.jpg");
    testing::writeJpeg(photo.path(), 20, 10);
    photo.createThumbnailWidget(48, guard);
    // Deleting before the background write has finished could let the thumbnail appear again
    // afterwards.
    ASSERT_TRUE(waitForFile(photo.thumbnailPath()));
    EXPECT_TRUE(photo.deletePhotoAndThumbnail(guard));
    EXPECT_FALSE(QFile::exists(photo.path()));
    EXPECT_FALSE(QFile::exists(photo.thumbnailPath()));
    // Deleting what is already gone still counts as success.
    EXPECT_TRUE(photo.deletePhotoAndThumbnail(guard));
}

TEST_F(PhotoItemTest, APathOutsideTheMediaFolderIsRefused) {
    const QString outsidePath = root.path() + "/elsewhere/keep.jpg";
    ASSERT_TRUE(QDir().mkpath(root.path() + "/elsewhere"));
    testing::writeJpeg(outsidePath, 20, 10);
    const PhotoItem outside(outsidePath, DateTime::now());
    // As text this path begins with the media folder, but the two ".." steps lead to the same file
    // as outsidePath. Comparing prefixes without resolving the path would let it through.
    const PhotoItem climbing(media() + "/photos/../../elsewhere/keep.jpg", DateTime::now());
    for (const PhotoItem& photo : {outside, climbing}) {
        EXPECT_THROW(photo.deletePhotoAndThumbnail(guard), UnsafeMediaPathException);
        EXPECT_THROW(photo.createThumbnailWidget(48, guard), UnsafeMediaPathException);
        EXPECT_THROW(photo.getImageWidget(ImageFit::contain, guard), UnsafeMediaPathException);
        // The task is not run to its end: the refusal has to come out of the call itself. The null
        // service shows that the path is checked before the service is used.
        EXPECT_THROW(static_cast<void>(photo.getMetadata(guard, nullptr)),
                     UnsafeMediaPathException);
        EXPECT_THROW(
            static_cast<void>(photo.updateExifData({{"ImageDescription", "x"}}, guard, nullptr)),
            UnsafeMediaPathException);
        EXPECT_THROW(photo.saveAnnotatedImage("x", guard), UnsafeMediaPathException);
    }
    // Gives any thumbnail job that was started despite the exception time to leave its trace
    // before the folder is inspected.
    QThreadPool::globalInstance()->waitForDone(tarnwell::testing::remainingTestWaitMs());
    EXPECT_TRUE(QFile::exists(outsidePath));
    EXPECT_FALSE(QFile::exists(root.path() + "/elsewhere/keep_thumbnail.jpg"));
    EXPECT_TRUE(QImage(outsidePath).size() == QSize(20, 10));
}

// The job id "7" names the folder that media() and the guard are built on, so the new path must
// pass the guard. Its name has 18 characters of stem plus ".jpg", 22 in all.
TEST_F(PhotoItemTest, CameraPhotosGoToTheJobsPhotoFolder) {
    auto manager = std::make_shared<testing::FakeFilePathManager>(root.path());
    const PhotoItem photo = tarnwell::testing::finish(
        PhotoItem::fromCameraImage(DateTime::local(2024, 3, 5), manager, QStringLiteral("7")));
    EXPECT_TRUE(guard.allows(photo.path()));
    EXPECT_EQ(QFileInfo(photo.path()).path(), photos());
    EXPECT_TRUE(photo.path().endsWith(".jpg"));
    EXPECT_EQ(FileItem::fileNameOf(photo.path()).size(), 22);
    EXPECT_EQ(photo.createdDate(), DateTime::local(2024, 3, 5));
    // A camera photo leaves the flag unset, which is distinct from false.
    EXPECT_EQ(photo.isAnnotated(), std::nullopt);
}

}  // namespace
}  // namespace quillmere
