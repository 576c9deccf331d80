// The track file's records as the recorder writes them, and the reading of whole files into
// tracks as the question draws them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "quillmere/src/core/decimal_text.h"
#include "quillmere/src/custom_widgets/map/track_file_exception.h"
#include "quillmere/src/custom_widgets/map/track_file_parser.h"
#include "quillmere/src/custom_widgets/map/track_file_reader.h"
#include "quillmere/src/custom_widgets/map/track_record_format.h"
#include "task_outcome.h"
#include "time_zone.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;

// Made when asked, so that it is read in the zone the test has set.
DateTime recordTime() {
    // Month, day, hour, minute and second are all single digits, so a writer that drops leading
    // zeros cannot match the expected 2024-03-05 09:07:09.
    return DateTime::local(2024, 3, 5, 9, 7, 9, 123);
}

// Position is filled by place: latitude, longitude, altitude, accuracy, bearing, speed, as the
// expected bytes show. bytes holds the JSON object alone; the test adds the record's end.
struct RecordCase {
    const char* name;
    Position position;
    DateTime time;
    const char* bytes;
};

// The comparison is byte for byte, so the uneven spacing is part of the format: two blanks after
// Latitude's colon, none after Accuracy's and Bearing's, one after the others. Numbers are JSON
// texts. A whole number keeps its ".0", and the exponent form starts below 0.000001 and at 1e21:
// 1e-7 and 1e+21 use it, 123456789012345680000.0 does not.
TEST(TrackRecordFormatTest, ARecordHasTheFixedLayoutSpacesAndEnd) {
    // Set before the cases are built, because they make their local times while the list is
    // evaluated.
    const tarnwell::testing::ScopedTimeZone zone(tarnwell::testing::kAuckland);
    for (const RecordCase& c : {
             RecordCase{"a fix standing still",
                        {-41.2865, 174.7762, 12.5, 4.0, 0.0, 0.0},
                        recordTime(),
                        R"({"Latitude":  "-41.2865","Longitude": "174.7762","Altitude": "12.5",)"
                        R"("Accuracy":"4.0","Bearing":"0.0","Speed": "0.0",)"
                        R"("Time": "2024-03-05 09:07:09.123"})"},
             RecordCase{"negative and whole numbers",
                        {-45.0, -73.0, -3.0, 10.0, 359.0, 2.0},
                        DateTime::local(2024, 12, 31, 23, 59, 59, 999),
                        R"({"Latitude":  "-45.0","Longitude": "-73.0","Altitude": "-3.0",)"
                        R"("Accuracy":"10.0","Bearing":"359.0","Speed": "2.0",)"
                        R"("Time": "2024-12-31 23:59:59.999"})"},
             RecordCase{"tiny and huge magnitudes",
                        {1e-7, 0.000001, 1.5e21, 1e21, 123456789012345680000.0, -2.5e-9},
                        DateTime::local(2025, 1, 2, 3, 4, 5, 6),
                        R"({"Latitude":  "1e-7","Longitude": "0.000001","Altitude": "1.5e+21",)"
                        R"("Accuracy":"1e+21","Bearing":"123456789012345680000.0",)"
                        R"("Speed": "-2.5e-9","Time": "2025-01-02 03:04:05.006"})"},
             RecordCase{"the shortest digits that read back",
                        {0.1 + 0.2, 1.0 / 3, 0.0, 0.5, 90.25, 1.4},
                        recordTime(),
                        R"({"Latitude":  "0.30000000000000004","Longitude": "0.3333333333333333",)"
                        R"("Altitude": "0.0","Accuracy":"0.5","Bearing":"90.25","Speed": "1.4",)"
                        R"("Time": "2024-03-05 09:07:09.123"})"},
         }) {
        SCOPED_TRACE(c.name);
        // Each record brings its own separator, line end and twelve blanks of indentation, so
        // records can be appended one after another with nothing put between them.
        const QByteArray expected = QByteArray(c.bytes) + ";\n" + QByteArray(12, ' ');
        EXPECT_EQ(TrackRecordFormat::record(c.position, c.time).toStdString(),
                  expected.toStdString());
    }
}

// On 16 March 2025 New York is on daylight time, four hours behind UTC, so 02:30 there is still
// 22:30 on the 15th. The 45 milliseconds are padded to 045.
TEST(TrackRecordFormatTest, TheTimeIsTheLocalWallClockWhateverTheInstantsZone) {
    const tarnwell::testing::ScopedTimeZone zone(tarnwell::testing::kNewYork);
    const DateTime utc = DateTime::utc(2025, 3, 16, 2, 30, 0, 45);
    EXPECT_EQ(TrackRecordFormat::timeText(utc), QStringLiteral("2025-03-15 22:30:00.045"));
}

// Only the coordinates vary, as they are what the reader's tracks are compared by; the other four
// numbers are fillers.
std::string recordText(double latitude, double longitude) {
    const QByteArray record =
        TrackRecordFormat::record({latitude, longitude, 1.0, 2.0, 3.0, 4.0}, recordTime());
    return record.toStdString();
}

// text is a whole file and tracks holds one list of points per run. An empty outer list means no
// track at all, while an inner empty list is a track without points.
struct TracksCase {
    const char* name;
    std::string text;
    std::vector<Track> tracks;
};

// A "&" opens a run and ";" ends a record, and the order of both is kept. A run of nothing but
// blanks gives no track, but one with any other text gives a track even if no record in it can be
// used: "&&&" gives none, "&hello;" gives one empty track.
TEST(TrackFileReaderTest, RunsAndRecordsAsTheQuestionDrawsThem) {
    const std::string a = recordText(-41.1, 174.1);
    const std::string b = recordText(-41.2, 174.2);
    const std::string c = recordText(-41.3, 174.3);
    const Track abc{{-41.1, 174.1}, {-41.2, 174.2}, {-41.3, 174.3}};
    // A piece that does not parse is dropped without harm to its neighbours. The truncated case
    // cuts the second record after 40 bytes, inside the longitude's text at "174., so only the
    // first point is left.
    for (const TracksCase& t : {
             TracksCase{"an empty file", "", {}},
             TracksCase{"markers only", "&&&", {}},
             TracksCase{"blank runs", "&  \n\t&\r\n&            ", {}},
             TracksCase{"runs of other blanks", "&\xC2\xA0&\xE2\x80\x83\xEF\xBB\xBF", {}},
             TracksCase{"two runs of three",
                        "&" + a + b + c + "&" + c + b + a,
                        {abc, {abc[2], abc[1], abc[0]}}},
             TracksCase{"a run that was paused at once", "&&" + a, {{abc[0]}}},
             TracksCase{
                 "garbage between separators", "&" + a + "{oops;not json;" + b, {{abc[0], abc[1]}}},
             TracksCase{"a truncated last record", "&" + a + b.substr(0, 40), {{abc[0]}}},
             TracksCase{
                 "carriage returns", "&\r\n" + a + "\r\n;\r\n" + b + "\r\n", {{abc[0], abc[1]}}},
             TracksCase{"text without a record", "&hello;[1,2];\"x\"", {{}}},
             TracksCase{"records lacking a coordinate",
                        R"(&{"Latitude": "1.0"};{"Longitude": "2"})",
                        {{}}},
             // Spacing, order, escapes and other members of hand-made records read the same.
             TracksCase{
                 "other JSON forms",
                 R"(& { "Longitude" : "174.1", "Latitude":"-41.1", "note": [1, {"a": null}] } ;)"
                 R"({"Latitude":"\u002d41.2","Longitude":" 174.2 ","Time":5})",
                 {{abc[0], abc[1]}}},
         }) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(TrackFileReader::tracksOf(t.text), t.tracks);
    }
}

// A record that lacks a coordinate is merely left out, as the cases above show; one whose
// coordinate is present but unusable throws. A bare -41.1 or null is refused like "south", because
// the value has to be a JSON text.
TEST(TrackFileReaderTest, ACoordinateThatIsNotANumberFailsTheWholeRead) {
    const std::string good = recordText(-41.1, 174.1);
    for (const std::string& bad : {
             std::string(R"({"Latitude":  "south","Longitude": "174.1"})"),
             std::string(R"({"Latitude":  "-41.1","Longitude": "1,5"})"),
             std::string(R"({"Latitude":  -41.1,"Longitude": "174.1"})"),
             std::string(R"({"Latitude":  null,"Longitude": "174.1"})"),
         }) {
        SCOPED_TRACE(bad);
        // The bad record sits in a second run, so the good first run shows that no partial result
        // comes back.
        EXPECT_THROW(TrackFileReader::tracksOf("&" + good + "&" + bad), TrackFileException);
    }
}

// Each number is read twice, once as the writer lays it out and once in a form only the general
// reader takes, and both must give the same double. The reader sets no range, so values far beyond
// 180 degrees pass as well.
TEST(TrackFileReaderTest, TheWriterAndTheGeneralReaderAgreeOnEveryWrittenNumber) {
    for (const double value : {0.0, -0.0, 1e-7, -1e-300, 5e-324, 1.7976931348623157e308, 0.1,
                               -179.99999999999997, 1e21, 123456.789}) {
        SCOPED_TRACE(value);
        const std::vector<Track> read = TrackFileReader::tracksOf("&" + recordText(value, value));
        ASSERT_EQ(read.size(), 1u);
        ASSERT_EQ(read[0].size(), 1u);
        // Exact equality, so -179.99999999999997 must survive to its last digit. Since -0.0 equals
        // 0.0, the sign of zero is not checked.
        EXPECT_EQ(read[0][0].latitude, value);
        // A blank in front of the digits takes the text to the general number reader.
        const std::string general =
            R"(&{"Latitude": " )" + decimalText(value).toStdString() + R"(", "Longitude": "0"})";
        EXPECT_EQ(TrackFileReader::tracksOf(general)[0][0].latitude, value);
    }
}

TEST(TrackFileReaderTest, AFileThatIsGoneHasNoTracksAndOneThatCannotBeReadFails) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file has not been made yet at this point, which counts as no tracks rather than as a
    // failure.
    EXPECT_TRUE(finish(TrackFileReader::readTracks(folder.filePath("location.txt"))).empty());
    // The folder itself exists but cannot be read as a file, so this is an error and not an empty
    // result.
    EXPECT_THROW(finish(TrackFileReader::readTracks(folder.path())), TrackFileException);

    QFile file(folder.filePath("location.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("&" + recordText(-41.5, 174.5)).c_str());
    // Closing writes out the buffered bytes before the reader opens the same path.
    file.close();
    EXPECT_EQ(finish(TrackFileReader::readTracks(file.fileName())),
              (std::vector<Track>{{{-41.5, 174.5}}}));
}

TEST(TrackFileParserTest, BlankFollowsTheReadersTrimming) {
    EXPECT_TRUE(TrackFileParser::isBlank(""));
    // Besides the ASCII blanks this holds two multi-byte ones in UTF-8, U+0085 and U+3000, so the
    // check has to decode characters and not look at single bytes.
    EXPECT_TRUE(TrackFileParser::isBlank(" \t\n\r\v\f\xC2\x85\xE3\x80\x80"));
    EXPECT_FALSE(TrackFileParser::isBlank(" x "));
    // The first byte of a two-byte character with no second byte is broken text, not a blank.
    EXPECT_FALSE(TrackFileParser::isBlank("\xC2"));
    EXPECT_FALSE(TrackFileParser::isBlank("\xE2\x80\x8B"));  // a zero-width space is no blank
}

}  // namespace
}  // namespace quillmere::testing
