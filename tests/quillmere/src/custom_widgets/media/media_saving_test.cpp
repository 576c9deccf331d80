// The parts of a capture's save: the EXIF orientation and attributes, the whole-file copy, the
// pending-save lists and the two saves over recording services.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/exif_orientation.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/photo_exif_attributes.h"
#include "quillmere/src/custom_widgets/media/save_media_to_gallery_and_app.h"
#include "quillmere/src/custom_widgets/media/whole_file_copy.h"
#include "src/custom_widgets/media/fake_media_saving_services.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file exists.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE returns from this helper only, not from the test that called it, and needs a
    // function returning void. The file is flushed and closed when it goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One row: the lens, the sensor's mounting angle in degrees, how the device is held, and the EXIF
// Orientation number that must come out.
struct OrientationCase {
    CameraLens lens;
    int sensor;
    DeviceOrientation held;
    int expected;
};

TEST(ExifOrientationTest, FollowsTheSensorAndMirrorsTheFrontLens) {
    // In EXIF, 1 means upright, 6 a quarter turn clockwise, 3 a half turn and 8 three quarters.
    // Counting landscapeLeft as 90, portraitDown as 180 and landscapeRight as 270, the back lens
    // subtracts: 90 - 90 = 0 gives 1, and 90 - 270 = -180, the same as 180, gives 3. The front
    // lens adds: 270 + 180 = 450, the same as 90, gives 6. The front results are still the
    // unmirrored numbers. An angle of 45 is no quarter turn and falls back to 1.
    const std::vector<OrientationCase> cases = {
        {CameraLens::back, 0, DeviceOrientation::portraitUp, 1},
        {CameraLens::back, 90, DeviceOrientation::portraitUp, 6},
        {CameraLens::back, 180, DeviceOrientation::portraitUp, 3},
        {CameraLens::back, 270, DeviceOrientation::portraitUp, 8},
        {CameraLens::front, 0, DeviceOrientation::portraitUp, 1},
        {CameraLens::front, 90, DeviceOrientation::portraitUp, 6},
        {CameraLens::front, 180, DeviceOrientation::portraitUp, 3},
        {CameraLens::front, 270, DeviceOrientation::portraitUp, 8},
        {CameraLens::external, 0, DeviceOrientation::portraitUp, 1},
        {CameraLens::external, 90, DeviceOrientation::portraitUp, 6},
        {CameraLens::external, 180, DeviceOrientation::portraitUp, 3},
        {CameraLens::external, 270, DeviceOrientation::portraitUp, 8},
        // Held otherwise: the back lens turns against the device, the front one with it.
        {CameraLens::back, 90, DeviceOrientation::landscapeLeft, 1},
        {CameraLens::back, 90, DeviceOrientation::landscapeRight, 3},
        {CameraLens::back, 0, DeviceOrientation::portraitDown, 3},
        {CameraLens::front, 270, DeviceOrientation::landscapeLeft, 1},
        {CameraLens::front, 270, DeviceOrientation::portraitDown, 6},
        {CameraLens::back, 45, DeviceOrientation::portraitUp, 1},
    };
    for (const OrientationCase& c : cases) {
        const CameraInfo camera{QStringLiteral("cam"), c.lens, c.sensor};
        EXPECT_EQ(exifOrientation(c.held, camera), c.expected)
            << "lens " << int(c.lens) << ", sensor " << c.sensor << ", held " << int(c.held);
    }
}

TEST(PhotoExifAttributesTest, ASouthernEasternPositionBelowSeaLevel) {
    SaveMediaArguments arguments{
        .sourcePath = {},
        .targetPath = {},
        .position = Position{.latitude = -41.3, .longitude = 174.8, .altitude = -5},
        .direction = std::nullopt,
        .orientation = 6};
    const ValueMap attributes = photoExifAttributes(arguments);
    // The lists are compared in order, so the order of the keys is checked as well as their
    // presence.
    EXPECT_EQ(attributes.keys(),
              QStringList({"gpsLatitudeRef", "gpsLatitude", "gpsLongitudeRef", "gpsLongitude",
                           "gpsAltitude", "gpsAltitudeRef", "gpsImgDirection", "Orientation"}));
    // The sign moves into the reference letter and the number is stored without it: -41.3 becomes
    // "S" and 41.3.
    EXPECT_EQ(attributes.value("gpsLatitudeRef"), Value("S"));
    EXPECT_EQ(attributes.value("gpsLatitude"), Value(41.3));
    EXPECT_EQ(attributes.value("gpsLongitudeRef"), Value("E"));
    EXPECT_EQ(attributes.value("gpsLongitude"), Value(174.8));
    // Altitude works the same way with a number as its reference: -5 becomes 5.0 with reference 1,
    // below sea level.
    EXPECT_EQ(attributes.value("gpsAltitude"), Value(5.0));
    EXPECT_EQ(attributes.value("gpsAltitudeRef"), Value(1));
    // With a position but no direction, 0.0 is written; the key is not left out.
    EXPECT_EQ(attributes.value("gpsImgDirection"), Value(0.0));
    EXPECT_EQ(attributes.value("Orientation"), Value(6));

    // The zero cases: latitude 0 counts as north and altitude 0 as not below sea level. A
    // direction of -90 is brought into the range of a full circle, -90 + 360 = 270.
    arguments.position = Position{.latitude = 0, .longitude = -3.2, .altitude = 0};
    arguments.direction = -90;
    const ValueMap west = photoExifAttributes(arguments);
    EXPECT_EQ(west.value("gpsLatitudeRef"), Value("N"));
    EXPECT_EQ(west.value("gpsLongitudeRef"), Value("W"));
    EXPECT_EQ(west.value("gpsAltitudeRef"), Value(0));
    EXPECT_EQ(west.value("gpsImgDirection"), Value(270.0));

    // The direction is still -90 here, yet without a position it is dropped with the other GPS
    // keys and only the orientation is left.
    arguments.position.reset();
    EXPECT_EQ(photoExifAttributes(arguments), ValueMap({{"Orientation", Value(6)}}));
}

TEST(WholeFileCopyTest, LeavesTheTargetWholeOrAbsent) {
    QTemporaryDir folder;
    const QString source = folder.filePath("camera.jpg");
    // Three mebibytes and 17 bytes is 3145745, not a round size, so a copy made in blocks has to
    // get its short last block right.
    writeBytes(source, QByteArray(3 * 1024 * 1024 + 17, 'p'));

    // None of these folders exists yet; the copy has to create them.
    const QString target = folder.filePath("media/7/photos/20240305_140709123.jpg");
    finish(copyFileWholeOffThread(source, target));
    EXPECT_EQ(bytesOf(target), bytesOf(source));
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files),
              QStringList({"20240305_140709123.jpg"}))
        << "no temporary file left beside it";

    // A file where the folder should be: the folder cannot be made.
    writeBytes(folder.filePath("blocked"), "x");
    const QString blocked = folder.filePath("blocked/photos/a.jpg");
    EXPECT_THROW(finish(copyFileWholeOffThread(source, blocked)), std::runtime_error);
    EXPECT_FALSE(QFile::exists(blocked));

    // The target already holds a good copy from above. A missing source must fail without emptying
    // or removing it.
    EXPECT_THROW(finish(copyFileWholeOffThread(folder.filePath("missing.jpg"), target)),
                 std::runtime_error);
    EXPECT_EQ(bytesOf(target), bytesOf(source)) << "a failed copy keeps what was there";
}

TEST(PendingSaveListTest, AFailedSaveStillLetsTheScreensClose) {
    // The list outlives a single test, so it is cleared first; entries from another test would
    // otherwise appear in the results.
    CameraSettings::resetForTests();
    PendingSaveList& list = savePhotoFeatures();
    // Waiting on an empty list must finish by itself.
    finish(list.waitForAll());

    PendingSaveList::Entry refused = list.add();
    PendingSaveList::Entry saved = list.add();
    // An error text completes an entry just as kDone does. The wait ends when the entries have
    // finished, however they finished, and the results keep the order in which they were added.
    refused.complete(QStringLiteral("The photos permission is denied"));
    saved.complete(PendingSaveList::kDone);
    finish(list.waitForAll());
    EXPECT_EQ(list.results(),
              std::vector<QString>({"The photos permission is denied", PendingSaveList::kDone}));

    { PendingSaveList::Entry dropped = list.add(); }
    // The entry above went out of scope without being completed. It counts as finished with the
    // text "Cancelled"; if it stayed open, this wait would not end.
    finish(list.waitForAll());
    EXPECT_EQ(list.results().back(), "Cancelled");
    // The reset empties the same list object, so the reference taken at the start is still good.
    CameraSettings::resetForTests();
    EXPECT_EQ(list.size(), 0u);
}

// Runs the two saves on a temporary home folder that holds the camera's file under tmp, the
// answer's folder under media and the gallery under Pictures. Only the camera's file exists at the
// start.
class MediaSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders_->temporary = home_.filePath("tmp");
        QDir().mkpath(folders_->temporary);
        source_ = home_.filePath("tmp/CAP_1.jpg");
        writeBytes(source_, "jpeg bytes");
        target_ = home_.filePath("media/7/photos/20240305_140709123.jpg");
    }
    // Hands out the shared pointers, so a test can switch a failure on and read the records of the
    // very objects the save used.
    MediaSavingServices services() const { return {exif_, gallery_, folders_}; }
    SaveMediaArguments arguments() const {
        // The empty braces mean no direction, and 6 is the orientation. The values are the same on
        // each call, so a test can call this again to work out what should have been written.
        return {source_, target_, Position{.latitude = -41.3, .longitude = 174.8}, {}, 6};
    }

    // Declared before gallery_, whose initializer already needs this folder's path.
    QTemporaryDir home_;
    std::shared_ptr<RecordingExifService> exif_ = std::make_shared<RecordingExifService>();
    std::shared_ptr<FolderGallery> gallery_ =
        std::make_shared<FolderGallery>(home_.filePath("Pictures"));
    std::shared_ptr<FakeDeviceFolders> folders_ = std::make_shared<FakeDeviceFolders>();
    QString source_;
    QString target_;
};

TEST_F(MediaSaveTest, APhotoGetsItsAttributesAGalleryCopyAndTheAnswersCopy) {
    finish(saveImageToDeviceGalleryAndApp(arguments(), services()));
    // Filed under the source's path: the attributes go into the camera's file, from which the
    // copies are then made.
    EXPECT_EQ(exif_->written.value(source_), photoExifAttributes(arguments()));
    ASSERT_EQ(gallery_->saved.size(), 1);
    // The name holds the time of the save, which is not fixed here, so only its shape is checked:
    // eight digits, an underscore and six digits, as in KOV_20240305_140709.jpg.
    EXPECT_TRUE(QRegularExpression(R"(/Orvale/KOV_\d{8}_\d{6}\.jpg$)")
                    .match(gallery_->saved.front())
                    .hasMatch())
        << gallery_->saved.front().toStdString();
    EXPECT_EQ(bytesOf(target_), "jpeg bytes");
}

TEST_F(MediaSaveTest, APhotoThatFailsLeavesNothingUnderTheAnswersName) {
    gallery_->refusing = true;
    // For a photo a refusing gallery fails the whole save, and the answer's file must not appear
    // either.
    EXPECT_THROW(finish(saveImageToDeviceGalleryAndApp(arguments(), services())), std::exception);
    EXPECT_FALSE(QFile::exists(target_));

    gallery_->refusing = false;
    // The gallery would accept again, so the failure now comes from the EXIF step. That saved is
    // still empty at the end shows the attributes are written before the gallery copy is made.
    exif_->failing = true;
    EXPECT_THROW(finish(saveImageToDeviceGalleryAndApp(arguments(), services())),
                 DeviceServiceError);
    EXPECT_FALSE(QFile::exists(target_));
    EXPECT_TRUE(gallery_->saved.isEmpty());
}

// Unlike a photo, a video survives a refusing gallery: the save ends without an exception and the
// answer's file is there.
TEST_F(MediaSaveTest, AVideoIsKeptWhenTheGalleryRefusesAndItsTemporaryCopyGoes) {
    writeBytes(source_, "mp4 bytes");
    const QString video = home_.filePath("media/7/videos/20240305_140709123.mp4");
    // The refusing round comes first, so the single entry expected in saved afterwards can only
    // come from the second round. The source has to outlast the first round for the second to
    // work.
    for (const bool refusing : {true, false}) {
        gallery_->refusing = refusing;
        // Without this the second round could pass on the file left by the first.
        QFile::remove(video);
        finish(saveVideoToDeviceGalleryAndApp({source_, video, {}, {}, 0}, services()));
        EXPECT_EQ(bytesOf(video), "mp4 bytes") << "refusing " << refusing;
        // The gallery keeps a video's own file name, so the save needs a copy under the KOV_ name
        // in the temporary folder. It must be gone after a refusal as well as after a success.
        EXPECT_EQ(QDir(folders_->temporary).entryList({"KOV_*"}, QDir::Files), QStringList())
            << "refusing " << refusing;
    }
    ASSERT_EQ(gallery_->saved.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(/Orvale/KOV_\d{8}_\d{6}\.mp4$)")
                    .match(gallery_->saved.front())
                    .hasMatch());
    // Videos get no EXIF attributes at all.
    EXPECT_TRUE(exif_->written.isEmpty());
}

}  // namespace
}  // namespace quillmere::testing
