// The KML export of track files: its document, its times in UTC under fixed zones, and the two
// files it writes into a downloads folder.
#include "quillmere/src/custom_widgets/map/track_kml_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "time_zone.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::ScopedTimeZone;

// The folder comes in as a macro holding a string literal, which the compiler joins with the "/"
// beside it.
QByteArray kmlFixture(const char* name) {
    QFile file(QStringLiteral(QUILLMERE_TRACK_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing fixture)");
}

// The view points into text's own bytes, which live until the call is over. The std::string result
// makes a failed comparison readable.
std::string kmlOfText(const QByteArray& text) {
    return TrackKmlExport::kmlOf(std::string_view(text.constData(), text.size())).toStdString();
}

// Both arguments go into the JSON as they are, unescaped, so a caller can pass JSON escapes of its
// own. The text ends like a written record, with the separator and indentation, so several can be
// joined directly.
std::string timedRecord(const char* time, const char* longitude = "174.0") {
    return std::string(R"({"Latitude":  "-41.0","Longitude": ")") + longitude
           + R"(","Altitude": "1.0","Accuracy":"1.0","Bearing":"0.0","Speed": "0.0","Time": ")"
           + time + "\"};\n            ";
}

// The when lines of a document, in order.
std::vector<std::string> whens(const std::string& kml) {
    std::vector<std::string> found;
    for (std::size_t at = kml.find("<when>"); at != std::string::npos;
         at = kml.find("<when>", at + 1)) {
        // Six is the length of "<when>". With the tag at 10 and its end tag at 40, the text starts
        // at 16 and has 40 - 10 - 6 = 24 characters, the length of 2024-03-04T21:07:09.123Z.
        found.push_back(kml.substr(at + 6, kml.find("</when>", at) - at - 6));
    }
    return found;
}

TEST(TrackKmlExportTest, TheDocumentOfATwoRunFile) {
    // Record times carry no zone and are turned to UTC by the one in force, so the comparison with
    // a stored document needs a fixed zone.
    const ScopedTimeZone zone(tarnwell::testing::kAuckland);
    EXPECT_EQ(kmlOfText(kmlFixture("two_runs_location.txt")),
              kmlFixture("two_runs.kml").toStdString());
}

TEST(TrackKmlExportTest, LocalTimesBecomeUtcUnderEachZone) {
    // local is the text as it stands in the record, utc the when text expected for it.
    struct Case {
        const char* zone;
        const char* local;
        const char* utc;
    };
    // "Etc/GMT-12" is ahead of UTC, since the Etc names turn the sign round. Lord Howe is 11 hours
    // ahead in January, so 00:10 becomes 13:10 of the day before. Auckland's repeated 02:30 takes
    // 13 hours and gives 13:30, its skipped one 12 hours and gives 14:30. A text ending in Z is
    // UTC already and only gains its milliseconds, while six fraction digits are kept.
    for (const Case& c : {
             // Twelve hours ahead: the previous day.
             Case{"Etc/GMT-12", "2024-03-05 09:07:09.123", "2024-03-04T21:07:09.123Z"},
             Case{tarnwell::testing::kNewYork, "2025-03-15 22:30:00.045",
                  "2025-03-16T02:30:00.045Z"},
             Case{tarnwell::testing::kLordHowe, "2025-01-01 00:10:00.000",
                  "2024-12-31T13:10:00.000Z"},
             Case{"UTC", "2024-02-29 23:59:59.999", "2024-02-29T23:59:59.999Z"},
             // The hour Auckland repeats takes the first offset, the one it skips the offset
             // before.
             Case{tarnwell::testing::kAuckland, "2024-04-07 02:30:00.000",
                  "2024-04-06T13:30:00.000Z"},
             Case{tarnwell::testing::kAuckland, "2024-09-29 02:30:00.000",
                  "2024-09-28T14:30:00.000Z"},
             // Other date texts are read as stored dates are.
             Case{tarnwell::testing::kAuckland, "2024-03-05T09:07:09Z", "2024-03-05T09:07:09.000Z"},
             Case{tarnwell::testing::kAuckland, "2024-03-05 09:07:09.123456",
                  "2024-03-04T20:07:09.123456Z"},
         }) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.local);
        // Inside the loop, so that each case converts under its own zone.
        const ScopedTimeZone zone(c.zone);
        const std::string kml = kmlOfText(QByteArray::fromStdString("&" + timedRecord(c.local)));
        EXPECT_EQ(whens(kml), std::vector<std::string>{c.utc});
    }
}

TEST(TrackKmlExportTest, ACachedOffsetDoesNotOutliveAChangeOfTheClock) {
    const ScopedTimeZone zone(tarnwell::testing::kAuckland);
    // Across the end of daylight time: the first 02:30 and, an hour later, 02:30 again reads as
    // the first one too, while 03:30 is standard time.
    const std::string kml = kmlOfText(QByteArray::fromStdString(
        "&" + timedRecord("2024-04-07 01:59:59.000") + timedRecord("2024-04-07 02:30:00.000")
        + timedRecord("2024-04-07 03:30:00.000") + timedRecord("2024-04-07 02:00:00.000")));
    // The first two and the last are taken at 13 hours ahead, 03:30 at 12. The last record steps
    // back in time: 02:00 must give 13:00, where an offset kept from 03:30 would give 14:00.
    EXPECT_EQ(whens(kml),
              (std::vector<std::string>{"2024-04-06T12:59:59.000Z", "2024-04-06T13:30:00.000Z",
                                        "2024-04-06T15:30:00.000Z", "2024-04-06T13:00:00.000Z"}));
}

TEST(TrackKmlExportTest, EmptyRunsGiveNoPlacemarkAndRunsWithoutRecordsAnEmptyTrack) {
    const std::string onlyMarkers = kmlOfText("&&  \n&\r\n");
    EXPECT_EQ(onlyMarkers.find("<Placemark>"), std::string::npos);
    // With no run to show, the document is still closed properly and remains whole.
    EXPECT_TRUE(onlyMarkers.ends_with("  </Document>\n</kml>\n"));

    // Three kinds of unusable record in two runs: text that is no JSON, a record without a time,
    // and one whose time cannot be read.
    const std::string noRecord = kmlOfText(QByteArray::fromStdString(
        R"(&not a record;{"Latitude":"1","Longitude":"2"};&)" + timedRecord("not a time")));
    // The number counts the runs with text, even those that yield no point, so the second one is
    // Track 2.
    EXPECT_NE(noRecord.find("<name>Track 2</name>"), std::string::npos);
    EXPECT_EQ(noRecord.find("<when>"), std::string::npos);
    EXPECT_NE(noRecord.find("      <gx:Track>\n      </gx:Track>\n"), std::string::npos);
}

// "&" and ";" split the file, so the record spells them as JSON escapes.
TEST(TrackKmlExportTest, TextsFromTheFileAreEscaped) {
    const ScopedTimeZone zone("UTC");
    const std::string kml = kmlOfText(
        QByteArray::fromStdString("&"
                                  + timedRecord("2024-01-01 00:00:00.000",
                                                R"(</gx:coord><b a=\"1\">\u0026amp\u003b\u0001)")));
    // A coordinate is passed on as text and not parsed, so markup in it has to be escaped. "&amp;"
    // from the file becomes "&amp;amp;", quotes stay as they are, and the control character
    // U+0001, which XML 1.0 forbids, becomes U+FFFD. The order is longitude, latitude, altitude.
    EXPECT_NE(kml.find("<gx:coord>&lt;/gx:coord&gt;&lt;b a=\"1\"&gt;&amp;amp;\xEF\xBF\xBD -41.0 "
                       "1.0</gx:coord>"),
              std::string::npos)
        << kml;
}

// The track and the export target are in separate folders, so the copy can bear the same file name
// as its source.
class TrackExportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // QFile makes no folders, so both must exist before anything is written into them.
        ASSERT_TRUE(QDir(folder_.path()).mkpath("map"));
        ASSERT_TRUE(QDir(folder_.path()).mkpath("Downloads"));
        QFile track(trackPath());
        ASSERT_TRUE(track.open(QIODevice::WriteOnly));
        track.write(kmlFixture("two_runs_location.txt"));
    }

    QString trackPath() const { return folder_.filePath("map/location.txt"); }
    QString downloads() const { return folder_.filePath("Downloads"); }

    QTemporaryDir folder_;
};

TEST_F(TrackExportFilesTest, WritesTheKmlAndACopyOfTheTrackReplacingEarlierOnes) {
    const ScopedTimeZone zone(tarnwell::testing::kAuckland);
    QFile earlier(downloads() + "/tracks_with_timestamps.kml");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // The whole content is compared below, so any byte of this left behind would show.
    earlier.write("an earlier and much longer export that must go entirely");
    earlier.close();

    // No value means success; a failure comes back as a value.
    EXPECT_EQ(TrackKmlExport::writeExport(trackPath(), downloads()), std::nullopt);
    QFile kml(downloads() + "/tracks_with_timestamps.kml");
    ASSERT_TRUE(kml.open(QIODevice::ReadOnly));
    EXPECT_EQ(kml.readAll(), kmlFixture("two_runs.kml"));
    QFile copy(downloads() + "/location.txt");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), kmlFixture("two_runs_location.txt"));
}

TEST_F(TrackExportFilesTest, AFolderThatCannotBeWrittenLeavesTheTrackFileAsItWas) {
    // A plain file stands where the target folder should be, so nothing can be created beneath it.
    const QString notAFolder = folder_.filePath("Downloads/plain-file");
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(TrackKmlExport::writeExport(trackPath(), notAFolder).has_value());
    // Here the target is fine and the source is missing.
    EXPECT_TRUE(
        TrackKmlExport::writeExport(folder_.filePath("map/missing.txt"), downloads()).has_value());
    QFile track(trackPath());
    ASSERT_TRUE(track.open(QIODevice::ReadOnly));
    EXPECT_EQ(track.readAll(), kmlFixture("two_runs_location.txt"));
    // The failed read of the missing track must leave no half-made KML in the real downloads
    // folder.
    EXPECT_FALSE(QFileInfo::exists(downloads() + "/tracks_with_timestamps.kml"));
}

}  // namespace
}  // namespace quillmere::testing
