/*
 * Holds DateTime to its rules for reading and writing ISO texts, for local time across daylight
 * saving changes, and for fields that run out of range. Expected values come from shared case
 * tables, from worked instants and from two oracles: a regular expression for the reader and
 * QDateTime for the local fields. Tests whose results depend on the zone set it with a
 * ScopedTimeZone or run inside inZones before they build a local value. Equality takes in the UTC
 * flag as well as the instant, which is why several expectations end in toLocal or toUtc.
 */
#include "quillmere/src/core/date_time.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <array>
#include <cstdlib>
#include <vector>

#include "date_time_cases.h"
#include "support/printers.h"
#include "time_zone.h"

namespace quillmere {
namespace {

using tarnwell::testing::ScopedTimeZone;

// 3.6e9 does not fit in 32 bits, so sums of hours have to stay in qint64.
constexpr qint64 kMicrosPerHour = 3'600'000'000LL;

// The expected side is optional: an empty one means that the text must be refused, not read as
// some default.
TEST(DateTimeTextTest, ReadsIsoTextsOrRefusesThem) {
    for (const tarnwell::testing::DateTimeReading& reading :
         tarnwell::testing::dateTimeReadings()) {
        tarnwell::testing::inZones(reading.zone, [&reading] {
            EXPECT_EQ(DateTime::tryParse(QString::fromUtf8(reading.text)), reading.expected)
                << reading.text;
        });
    }
}

// The regular expression that read the texts before the hand-written reader, with the same
// arithmetic through the public constructors: the oracle of the reader.
std::optional<DateTime> readingByPattern(const QString& text) {
    // Groups 1 to 3 are the date, 4 to 7 the clock and its fraction, 8 the whole zone, 9 to 11 its
    // sign, hours and minutes. Without separators the year backtracks: "20250314" gives up two
    // digits to leave 03 and 14. The end is \z because $ would also match before a final line
    // break, and one of the generated zones is just that. \d takes ASCII digits only unless
    // Unicode properties are switched on.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
        R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // At most six digits are captured, so the later cast to int cannot overflow. The generated
    // year 280001 is the first one past the bound.
    const qint64 year = match.captured(1).toLongLong();
    if (std::abs(year) > 280'000) {
        return std::nullopt;
    }
    // A group that took no part in the match is captured as an empty string, which toLongLong
    // turns into 0. So "2025-03-14T10" has minute and second 0.
    const auto field = [&match](int group) {
        return static_cast<int>(match.captured(group).toLongLong());
    };
    // Padding and then cutting to six digits truncates and does not round: "5" becomes 500000
    // microseconds, "1234567" becomes 123456 and "000999999" becomes 999.
    const int micros =
        static_cast<int>((match.captured(7) + QStringLiteral("000000")).left(6).toLongLong());
    // Takes the builder as a parameter so that the UTC and the local reading get exactly the same
    // fields.
    const auto fields = [&](auto build) {
        return build(static_cast<int>(year), field(2), field(3), field(4), field(5), field(6),
                     micros / 1000, micros % 1000);
    };
    // The fields are first counted as if they were UTC. For a text without a zone this number
    // serves only the range check below.
    qint64 wall = fields(&DateTime::utc).microsecondsSinceEpoch();
    // Group 8 is also filled by a bare Z, which leaves group 9 empty and so shifts nothing.
    const bool zoned = match.capturedLength(8) > 0;
    if (zoned && match.capturedLength(9) > 0) {
        // A positive offset is ahead of UTC and has to be subtracted: 10:30+05:30 is 05:00 UTC,
        // and 10:30-05:30 is 16:00 UTC.
        const qint64 sign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        wall -= sign * (field(10) * 3600LL + field(11) * 60LL) * 1'000'000LL;
    }
    // One day of slack, 86,400 seconds, because a local wall clock slightly past the limit can
    // still name an instant within it. The exact limit is applied once the instant is known.
    if (std::abs(wall) > DateTime::kMaxMicrosecondsSinceEpoch + 86'400'000'000LL) {
        return std::nullopt;
    }
    // A text with a zone gives a UTC value whatever its offset was; one without gives a local
    // value.
    const DateTime read =
        zoned ? DateTime::fromMicrosecondsSinceEpoch(wall, true) : fields(&DateTime::local);
    if (std::abs(read.microsecondsSinceEpoch()) > DateTime::kMaxMicrosecondsSinceEpoch) {
        return std::nullopt;
    }
    return read;
}

// Every combination of the parts of a text, well formed or nearly so, and each of them with one
// character dropped, doubled or replaced.
std::vector<QString> nearlyIsoTexts() {
    // The five tables multiply to 3 * 7 * 9 * 15 * 14 = 39,690 texts, so one more entry in a table
    // adds thousands of readings.
    const char* const signs[] = {"", "+", "-"};
    // Five and six digit years next to the undivided "0314" make the reader decide where the year
    // ends: "202500314" can only be 20250, 03, 14.
    const char* const years[] = {"2025", "20250", "202506", "280001", "0001", "202", "2025061"};
    const char* const dates[] = {"-03-14",  "0314",  "-0314", "03-14", "-3-14",
                                 "--03-14", "-03-1", "13-32", "-00-00"};
    const char* const clocks[] = {"",
                                  "T10",
                                  " 10",
                                  "T1030",
                                  "T10:30",
                                  "T10:30:45",
                                  "T103045",
                                  "T10:30:45.1234567",
                                  "T10:30:45,5",
                                  "T10:30:45.",
                                  "T10:3",
                                  "t10:30",
                                  "T10:30.5",
                                  "T99:99:99",
                                  "T10:30:45.000999999"};
    const char* const zones[] = {"",     "Z",  "z",     " Z", "+05", "-05:30",    "+0530",
                                 " +05", "+5", "+05:3", "Zx", " ",   "+05:30:00", "\n"};
    std::vector<QString> texts;
    for (const char* sign : signs) {
        for (const char* year : years) {
            for (const char* date : dates) {
                for (const char* clock : clocks) {
                    for (const char* zone : zones) {
                        texts.push_back(
                            QString::fromUtf8(std::string(sign) + year + date + clock + zone));
                    }
                }
            }
        }
    }
    // The last replacement is the Arabic-Indic digit three, a digit to Unicode but not to the
    // pattern. It falls on position 9, which is the last digit of the day in "2025-03-14".
    const QString replacements = QStringLiteral("0-:T Z+.,\u0663");
    // Taken before the loop, which appends to the same vector; with the growing size as its bound,
    // the loop would go on to alter its own altered texts.
    const std::size_t wellFormed = texts.size();
    // 31 shares no factor with the table sizes, so the sample still meets each sign, year, date,
    // clock and zone.
    for (std::size_t i = 0; i < wellFormed; i += 31) {
        // A copy and not a reference, since push_back may move the vector's elements.
        const QString text = texts[i];
        for (qsizetype at = 0; at < text.size(); ++at) {
            texts.push_back(QString(text).remove(at, 1));
            texts.push_back(QString(text).insert(at, text[at]));
            texts.push_back(QString(text).replace(at, 1, replacements[at % replacements.size()]));
        }
    }
    return texts;
}

TEST(DateTimeTextTest, ReadsEveryTextAsTheIsoPatternDid) {
    // Texts without a zone are read as local time, so the reader and its oracle must both run
    // under one fixed zone.
    const ScopedTimeZone zone(tarnwell::testing::kAuckland);
    int read = 0;
    for (const QString& text : nearlyIsoTexts()) {
        const std::optional<DateTime> expected = readingByPattern(text);
        // ASSERT ends the test at the first difference; a single mistake in the reader could
        // otherwise report thousands of texts.
        ASSERT_EQ(DateTime::tryParse(text), expected) << text.toStdString();
        read += expected ? 1 : 0;
    }
    // The combinations must not all fail alike.
    EXPECT_GT(read, 1000);
}

// Goes both ways: the value must give exactly this text, and the text must give back the same
// instant with the same UTC flag.
TEST(DateTimeTextTest, WritesIsoTextsThatReadBack) {
    for (const tarnwell::testing::DateTimeWriting& writing :
         tarnwell::testing::dateTimeWritings()) {
        tarnwell::testing::inZones(writing.zone, [&writing] {
            EXPECT_EQ(writing.value.toIso8601String(), QString::fromUtf8(writing.text));
            EXPECT_EQ(DateTime::tryParse(QString::fromUtf8(writing.text)), writing.value)
                << writing.text;
        });
    }
    // toString parts date and time with a space and writes the milliseconds even when they are
    // zero.
    EXPECT_EQ(DateTime::utc(2025, 3, 14, 10).toString(), "2025-03-14 10:00:00.000Z");
}

// Auckland is UTC+13 in early March (daylight time) and UTC+12 in July.
class DateTimeTest : public ::testing::Test {
protected:
    // A member is set up before the test body runs, so the zone already holds when the first local
    // value is built.
    ScopedTimeZone zone{tarnwell::testing::kAuckland};
};

// 14:00 on 5 March in Auckland is 01:00 UTC, 13 hours less than the same fields read as UTC; in
// July the difference is 12.
TEST_F(DateTimeTest, LocalTimesFollowTheZoneAcrossDaylightSaving) {
    EXPECT_EQ(DateTime::local(2024, 3, 5, 14).microsecondsSinceEpoch(),
              DateTime::utc(2024, 3, 5, 14).microsecondsSinceEpoch() - 13 * kMicrosPerHour);
    EXPECT_EQ(DateTime::local(2024, 7, 5, 14).microsecondsSinceEpoch(),
              DateTime::utc(2024, 7, 5, 14).microsecondsSinceEpoch() - 12 * kMicrosPerHour);
    // 01:02:03.004005 UTC plus 13 hours is 14:02:03 on the same day, with the microseconds
    // untouched.
    const DateTime local = DateTime::utc(2024, 3, 5, 1, 2, 3, 4, 5).toLocal();
    EXPECT_EQ(local.day(), 5);
    EXPECT_EQ(local.hour(), 14);
    EXPECT_EQ(local.microsecond(), 5);
}

TEST_F(DateTimeTest, TheSameInstantInUtcAndLocalTimeDiffers) {
    const DateTime utc = DateTime::utc(2024, 3, 5);
    EXPECT_NE(utc, utc.toLocal());
    EXPECT_EQ(utc, utc.toLocal().toUtc());
}

// New York skips 02:00 to 03:00 on 9 March 2025 and repeats 01:00 to 02:00 on 2 November.
TEST(DateTimeLocalTest, SkippedOrRepeatedWallClockTimesTakeTheOffsetBeforeTheChange) {
    const ScopedTimeZone zone(tarnwell::testing::kNewYork);
    // 02:30 at the winter offset of UTC-5 is 07:30 UTC. The clocks changed at 07:00 UTC, so that
    // instant shows as 03:30 at UTC-4.
    const DateTime skipped = DateTime::local(2025, 3, 9, 2, 30);
    EXPECT_EQ(skipped, DateTime::utc(2025, 3, 9, 7, 30).toLocal());
    EXPECT_EQ(skipped.hour(), 3);
    EXPECT_EQ(skipped.minute(), 30);
    // At UTC-4, the offset before the change, 01:30 is 05:30 UTC, the earlier of the two
    // candidates; the later one is 06:30 UTC.
    const DateTime repeated = DateTime::local(2025, 11, 2, 1, 30);
    EXPECT_EQ(repeated, DateTime::utc(2025, 11, 2, 5, 30).toLocal());
    EXPECT_EQ(repeated.hour(), 1);
}

// A zone and its offset from UTC between 10 March and 5 April 2025.
struct ZoneOffset {
    const char* name;
    // Hours to add to UTC to get the local clock, so zones west of Greenwich are negative.
    int marchOffsetHours;
};

// gtest sets the parameter before it constructs the fixture, which is why the zone member can call
// GetParam in its initialiser.
class DateTimeInZoneTest : public ::testing::TestWithParam<ZoneOffset> {
protected:
    // The local date-time whose wall clock reads as the given UTC fields do (March 2025).
    DateTime localWallClock(const DateTime& fields) const {
        return tarnwell::testing::wallClock(fields, GetParam().marchOffsetHours);
    }

    ScopedTimeZone zone{GetParam().name};
};

TEST_P(DateTimeInZoneTest, LocalFieldsAreTheWallClockOfTheZone) {
    const DateTime instant = DateTime::utc(2025, 3, 14, 10, 30, 15, 250, 7);
    const DateTime local = instant.toLocal();
    // The shifted instant is marked as UTC so that its fields are read without any zone
    // conversion: 10:30:15 becomes 23:30:15 for Auckland and 06:30:15 for New York.
    const DateTime wallClock = DateTime::fromMicrosecondsSinceEpoch(
        instant.microsecondsSinceEpoch() + GetParam().marchOffsetHours * kMicrosPerHour, true);

    EXPECT_FALSE(local.isUtc());
    EXPECT_EQ(local.microsecondsSinceEpoch(), instant.microsecondsSinceEpoch());
    EXPECT_EQ((std::array{local.year(), local.month(), local.day(), local.hour(), local.minute(),
                          local.second(), local.millisecond(), local.microsecond()}),
              (std::array{wallClock.year(), wallClock.month(), wallClock.day(), wallClock.hour(),
                          wallClock.minute(), wallClock.second(), 250, 7}));
    EXPECT_EQ(DateTime::local(2025, 3, 14, 7, 5), localWallClock(DateTime::utc(2025, 3, 14, 7, 5)));
}

// Qt's local-time conversion as the oracle, over two years in steps that meet both daylight
// saving changes of each year.
TEST_P(DateTimeInZoneTest, LocalFieldsAgreeWithQtAcrossDaylightSavingChanges) {
    const qint64 start = DateTime::utc(2024, 1, 1).microsecondsSinceEpoch();
    const qint64 end = DateTime::utc(2026, 1, 1).microsecondsSinceEpoch();
    // 433 minutes shares no factor with the 1,440 of a day, so the roughly 2,430 instants per zone
    // drift through all hours of the clock.
    const qint64 step = (7 * 60 + 13) * 60'000'000LL;
    for (qint64 micros = start; micros < end; micros += step) {
        const DateTime local = DateTime::fromMicrosecondsSinceEpoch(micros, false);
        // QDateTime counts milliseconds, so only the fields down to the second are compared.
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(micros / 1000, Qt::LocalTime);
        ASSERT_EQ(QDate(local.year(), local.month(), local.day()), qt.date()) << micros;
        ASSERT_EQ(QTime(local.hour(), local.minute(), local.second()), qt.time()) << micros;
        // Building from the wall clock gives that wall clock back (in the repeated hour of a
        // change either instant will do).
        const DateTime rebuilt = DateTime::local(local.year(), local.month(), local.day(),
                                                 local.hour(), local.minute(), local.second());
        // Texts are compared because equality would also demand the same instant, which the
        // repeated hour does not promise.
        ASSERT_EQ(rebuilt.toIso8601String(), local.toIso8601String());
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeInZoneTest,
                         ::testing::Values(ZoneOffset{tarnwell::testing::kAuckland, 13},
                                           ZoneOffset{tarnwell::testing::kNewYork, -4}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // distinct names. The sign of the offset picks the name, so a third
                             // zone needs a branch of its own.
                             return info.param.marchOffsetHours > 0 ? std::string("Auckland")
                                                                    : std::string("NewYork");
                         });

// Overflow carries into the next larger field and underflow borrows from it: 30 February is two
// days past the 28th in 2025, hence 2 March, but one day past the 29th in 2024. Month 0 is the
// December before, and day 0 the last day of the month before.
TEST(DateTimeFieldsTest, OutOfRangeFieldsRollOver) {
    EXPECT_EQ(DateTime::utc(2025, 2, 30), DateTime::utc(2025, 3, 2));
    EXPECT_EQ(DateTime::utc(2024, 2, 30), DateTime::utc(2024, 3, 1));
    EXPECT_EQ(DateTime::utc(2025, 13, 1), DateTime::utc(2026, 1, 1));
    EXPECT_EQ(DateTime::utc(2025, 0, 1), DateTime::utc(2024, 12, 1));
    EXPECT_EQ(DateTime::utc(2025, 3, 0), DateTime::utc(2025, 2, 28));
    EXPECT_EQ(DateTime::utc(2025, 1, 1, -1), DateTime::utc(2024, 12, 31, 23));
    EXPECT_EQ(DateTime::utc(2025, 1, 1, 0, 0, 0, 1000), DateTime::utc(2025, 1, 1, 0, 0, 1));
    const ScopedTimeZone zone(tarnwell::testing::kNewYork);
    EXPECT_EQ(DateTime::local(2025, 2, 30, 10), DateTime::local(2025, 3, 2, 10));
}

// One microsecond before the epoch is 23:59:59.999999 on 31 December 1969. Plain integer division
// would give 0 milliseconds; the count has to round down to -1.
TEST(DateTimeFieldsTest, BeforeTheEpochCountsDownward) {
    const DateTime value = DateTime::fromMicrosecondsSinceEpoch(-1, true);
    EXPECT_EQ(value.millisecondsSinceEpoch(), -1);
    EXPECT_EQ(value.year(), 1969);
    EXPECT_EQ(value.second(), 59);
    EXPECT_EQ(value.millisecond(), 999);
    EXPECT_EQ(value.microsecond(), 999);
}

TEST(DateTimeFieldsTest, EqualityNeedsTheSameInstantAndKindOfZone) {
    const DateTime utc = DateTime::utc(2025, 3, 14, 10);
    EXPECT_NE(utc, utc.toLocal());
    EXPECT_EQ(utc, utc.toLocal().toUtc());
    // compareTo looks at the instant alone, so two values can compare as equal in order and still
    // differ under ==.
    EXPECT_EQ(utc.compareTo(utc.toLocal()), std::strong_ordering::equal);
    EXPECT_TRUE(utc.isBefore(DateTime::utc(2025, 3, 14, 10, 0, 0, 0, 1)));
    EXPECT_TRUE(utc.isAfter(DateTime::utc(2025, 3, 14, 9, 59, 59, 999, 999)));
}

}  // namespace
}  // namespace quillmere
