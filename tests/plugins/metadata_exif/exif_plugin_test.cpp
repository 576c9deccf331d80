// The EXIF plug-in on a real engine messenger, asked through the module's EXIF service, with the
// exiv2 tool as a second reader of what it writes.
#include "metadata_exif/metadata_exif_plugin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "core/platform/platform_channel.h"
#include "core/services/device/exif_service.h"
#include "message_router.h"
#include "support/device_error_code.h"
#include "support/printers.h"
#include "support/test_media.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using quillmere::Value;
using quillmere::ValueMap;
using testing::deviceErrorCodeOf;
using testing::finish;

// A lossless WebP and a GIF of one pixel each.
const QByteArray kWebp = QByteArray::fromBase64("UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA==");
// Qt reads GIF but does not write it, so the picture is given as bytes and not drawn with QImage
// as the PNG and BMP ones are.
const QByteArray kGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// A file that cannot be opened gives an empty array. The fault test relies on this: for its
// missing file, before and after are both empty unless the plug-in wrongly writes one.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. The file is flushed and
// closed when it goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Accepts a decimal or an integer, so a test does not depend on which of the two the plug-in
// chose. A missing or non-numeric value gives -1, which none of the tests expects, so a missing
// direction is not mistaken for the valid 0.
double numberOf(const ValueMap& attributes, const char* name) {
    const Value value = attributes.value(name);
    if (const double* decimal = value.asDecimal()) {
        return *decimal;
    }
    const qint64* whole = value.asInteger();
    return whole ? double(*whole) : -1;
}

// What the exiv2 tool prints of the file's values, one "Key Type Count Value" line each.
QString exiv2Values(const QString& path) {
    QProcess tool;
    // -pv prints plain values and each -K limits the output to one key, so other tags in the file
    // do not show up.
    tool.start(
        QStringLiteral("exiv2"),
        {QStringLiteral("-pv"), QStringLiteral("-K"), QStringLiteral("Exif.GPSInfo.GPSLatitudeRef"),
         QStringLiteral("-K"), QStringLiteral("Exif.GPSInfo.GPSLatitude"), QStringLiteral("-K"),
         QStringLiteral("Exif.GPSInfo.GPSLongitudeRef"), QStringLiteral("-K"),
         QStringLiteral("Exif.GPSInfo.GPSLongitude"), QStringLiteral("-K"),
         QStringLiteral("Exif.GPSInfo.GPSAltitude"), QStringLiteral("-K"),
         QStringLiteral("Exif.GPSInfo.GPSAltitudeRef"), QStringLiteral("-K"),
         QStringLiteral("Exif.GPSInfo.GPSImgDirection"), QStringLiteral("-K"),
         QStringLiteral("Exif.Image.Orientation"), path});
    // Waits no longer than the test has left. If the tool is not installed, the output is empty
    // and the caller's checks fail.
    tool.waitForFinished(tarnwell::testing::remainingTestWaitMs());
    // The tool pads its columns with spaces; simplified() turns each run of white space, line
    // breaks included, into one space, so the expected lines can be written without the padding.
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

// Registers the plug-in on the router's messenger and points PlatformChannel at the same one, so
// exif_ reaches it. Test files live in a temporary folder that is removed with the fixture, and
// each test writes its own.
class ExifPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        MetadataExifPluginRegisterWithRegistrar(&registrar_);
        PlatformChannel::setMessenger(router_.messenger());
    }
    // The channel must forget the messenger here, as router_ is destroyed right after.
    void TearDown() override { PlatformChannel::setMessenger(nullptr); }

    QString path(const char* name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"metadata_exif", router_.messenger()};
    ExifService exif_;
};

TEST_F(ExifPluginTest, APhotosPositionInTheSouthAndWestRoundTripsAsTheToolReadsIt) {
    const QString photo = path("photo.jpg");
    quillmere::testing::writeJpeg(photo, 40, 20);
    // EXIF stores coordinates without a sign, so south and west are carried by the reference
    // letters, and the altitude reference 1 means below sea level. All numbers here are therefore
    // positive or zero.
    const ValueMap position{{"gpsLatitudeRef", "S"},  {"gpsLatitude", 41.3},
                            {"gpsLongitudeRef", "W"}, {"gpsLongitude", 174.8},
                            {"gpsAltitude", 5.0},     {"gpsAltitudeRef", 1},
                            {"gpsImgDirection", 0.0}, {"Orientation", 6}};
    finish(exif_.writeAttributes(photo, position));

    const ValueMap read = finish(exif_.readAttributes(photo));
    EXPECT_EQ(read.value("gpsLatitudeRef"), Value("S"));
    EXPECT_EQ(read.value("gpsLongitudeRef"), Value("W"));
    // Compared with a tolerance because the value is split into degrees, minutes and seconds on
    // writing and put together again on reading.
    EXPECT_NEAR(numberOf(read, "gpsLatitude"), 41.3, 1e-6);
    EXPECT_NEAR(numberOf(read, "gpsLongitude"), 174.8, 1e-6);
    EXPECT_DOUBLE_EQ(numberOf(read, "gpsAltitude"), 5.0);
    EXPECT_EQ(read.value("gpsAltitudeRef"), Value(1));
    // A direction of 0 is due north and a real value: it must be written and not taken for an
    // absent one.
    EXPECT_DOUBLE_EQ(numberOf(read, "gpsImgDirection"), 0.0);
    EXPECT_EQ(read.value("Orientation"), Value(6));

    const QString tool = exiv2Values(photo);
    // 41.3 degrees are 41 degrees and 0.3 * 60 = 18 minutes with no seconds left, and 174.8 gives
    // 174 and 48 in the same way. Seconds are kept in ten-thousandths, the altitude in
    // thousandths, so 5.0 is 5000/1000, and the direction in hundredths. The Ascii count of 2 is
    // the letter and its closing null.
    for (const char* expected : {
             "GPSInfo GPSLatitudeRef Ascii 2 S",
             "GPSInfo GPSLatitude Rational 3 41/1 18/1 0/10000",
             "GPSInfo GPSLongitudeRef Ascii 2 W",
             "GPSInfo GPSLongitude Rational 3 174/1 48/1 0/10000",
             "GPSInfo GPSAltitudeRef Byte 1 1",
             "GPSInfo GPSAltitude Rational 1 5000/1000",
             "GPSInfo GPSImgDirection Rational 1 0/100",
             "Image Orientation Short 1 6",
         }) {
        EXPECT_TRUE(tool.contains(QLatin1String(expected))) << expected << "\n"
                                                            << tool.toStdString();
    }
    EXPECT_EQ(QImage(photo).size(), QSize(40, 20)) << "the picture is untouched";
}

TEST_F(ExifPluginTest, ACaptionWithAccentsAndSymbolsRoundTripsAsUtf8) {
    const QString photo = path("caption.jpg");
    // The last argument gives the file an orientation of 3, so there is an attribute already
    // present that writing the caption must leave alone.
    quillmere::testing::writeJpeg(photo, 40, 20, 3);
    const QString caption = QStringLiteral("Kōwhai by the stream — 12 °C, 50 % cover ✓ «ok»");
    finish(exif_.writeAttributes(photo, {{"ImageDescription", caption}}));
    const ValueMap read = finish(exif_.readAttributes(photo));
    EXPECT_EQ(read.value("ImageDescription"), Value(caption));
    EXPECT_EQ(read.value("Orientation"), Value(3)) << "the other attributes stay";

    quillmere::testing::writeJpeg(path("plain.jpg"), 40, 20);
    // A picture without EXIF data is not an error; it reads as an empty map.
    EXPECT_EQ(finish(exif_.readAttributes(path("plain.jpg"))), ValueMap());
}

TEST_F(ExifPluginTest, AnImageInAnotherFormatUnderAJpgNameIsWrittenInItsOwnFormat) {
    const QString png = path("drawn.jpg");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(png, "PNG"));
    const QString webp = path("shot.jpg");
    writeBytes(webp, kWebp);
    for (const QString& file : {png, webp}) {
        // The first bytes identify the container, so comparing them before and after shows that
        // the file was not turned into a JPEG to suit its name.
        const QByteArray magic = contentOf(file).left(4);
        finish(exif_.writeAttributes(file, {{"ImageDescription", "Fence line"}}));
        EXPECT_EQ(finish(exif_.readAttributes(file)).value("ImageDescription"), Value("Fence line"))
            << file.toStdString();
        EXPECT_EQ(contentOf(file).left(4), magic) << file.toStdString();
    }
}

TEST_F(ExifPluginTest, EachFaultIsAnErrorAndLeavesTheFileAsItWas) {
    // This good picture serves all the cases with bad attributes, so there only the attribute can
    // be at fault. The other files get a valid description, so there only the file can be.
    const QString photo = path("photo.jpg");
    quillmere::testing::writeJpeg(photo, 40, 20, 6);
    const QString bmp = path("scan.bmp");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(bmp, "BMP"));
    const QString gif = path("icon.gif");
    writeBytes(gif, kGif);
    const QString truncated = path("truncated.jpg");
    // Keeps the first third of a valid JPEG: it still starts like one, but its data breaks off.
    writeBytes(truncated, contentOf(photo).left(contentOf(photo).size() / 3));
    const QString readOnly = path("read_only.jpg");
    quillmere::testing::writeJpeg(readOnly, 40, 20);
    // Without write permission the file can still be read, which the comparison of its content
    // below needs.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    struct Case {
        const char* label;
        QString file;
        ValueMap attributes;
        const char* code;
    };
    // Text is not converted to a number, nor a fraction rounded to an orientation. A latitude may
    // not exceed 90, and its reference has to be N or S, so "E" is refused. An altitude below the
    // sea is told by its reference and not by a negative number.
    const Case cases[] = {
        {"bmp", bmp, {{"ImageDescription", "x"}}, "unsupported"},
        {"gif", gif, {{"ImageDescription", "x"}}, "unsupported"},
        {"truncated", truncated, {{"ImageDescription", "x"}}, "exif_failed"},
        {"read-only", readOnly, {{"ImageDescription", "x"}}, "access_denied"},
        {"missing", path("missing.jpg"), {{"ImageDescription", "x"}}, "file_not_found"},
        {"unknown tag", photo, {{"NoSuchTag", "x"}}, "bad_arguments"},
        {"latitude as text", photo, {{"gpsLatitude", "41.3"}}, "bad_arguments"},
        {"latitude past the pole", photo, {{"gpsLatitude", 91.0}}, "bad_arguments"},
        {"negative altitude", photo, {{"gpsAltitude", -5.0}}, "bad_arguments"},
        {"reference of a longitude", photo, {{"gpsLatitudeRef", "E"}}, "bad_arguments"},
        {"altitude reference 3", photo, {{"gpsAltitudeRef", 3}}, "bad_arguments"},
        {"fractional orientation", photo, {{"Orientation", 2.5}}, "bad_arguments"},
        // One good value with a bad one: nothing is written.
        {"a bad value among good ones",
         photo,
         {{"ImageDescription", "kept out"}, {"Orientation", "six"}},
         "bad_arguments"},
    };
    for (const Case& test : cases) {
        // Taken anew for each case, so a change is blamed on the case that made it.
        const QByteArray before = contentOf(test.file);
        EXPECT_EQ(deviceErrorCodeOf(exif_.writeAttributes(test.file, test.attributes)),
                  QLatin1String(test.code))
            << test.label;
        EXPECT_EQ(contentOf(test.file), before) << test.label;
    }
    // Reading refuses the same formats as writing; it does not report them as pictures without
    // attributes.
    EXPECT_EQ(deviceErrorCodeOf(exif_.readAttributes(bmp)), QStringLiteral("unsupported"));
    EXPECT_EQ(deviceErrorCodeOf(exif_.readAttributes(gif)), QStringLiteral("unsupported"));
    EXPECT_EQ(deviceErrorCodeOf(exif_.readAttributes(path("missing.jpg"))),
              QStringLiteral("file_not_found"));
    // After eight refused writes to this picture, its first orientation is still there and the
    // file still reads.
    EXPECT_EQ(finish(exif_.readAttributes(photo)).value("Orientation"), Value(6));
}

}  // namespace
}  // namespace tarnwell
