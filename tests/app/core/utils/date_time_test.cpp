#include "core/utils/date_time.h"

#include <gtest/gtest.h>

#include <array>

#include "core/error/format_exception.h"
#include "support/printers.h"
#include "support/time_zone.h"

namespace tarnwell {
namespace {

using testing::ScopedTimeZone;

constexpr qint64 kMicrosPerHour = 3'600'000'000LL;

// A zone and its offset from UTC between 10 March and 5 April 2025.
struct ZoneOffset {
    const char* name;
    int marchOffsetHours;
};

class DateTimeTest : public ::testing::TestWithParam<ZoneOffset> {
protected:
    // The local date-time whose wall clock reads as the given UTC fields do (March 2025).
    DateTime localWallClock(const DateTime& fields) const {
        return DateTime::fromMicrosecondsSinceEpoch(
            fields.microsecondsSinceEpoch() - GetParam().marchOffsetHours * kMicrosPerHour, false);
    }

    ScopedTimeZone zone{GetParam().name};
};

struct DateTimeTextCase {
    const char* text;
    DateTime fields;  // read as UTC when zoned, else as the local wall clock
    bool zoned;
};

TEST_P(DateTimeTest, ParsesIsoTexts) {
    const DateTimeTextCase cases[] = {
        {"2025-03-14T10:00:00Z", DateTime::utc(2025, 3, 14, 10), true},
        {"2025-03-14 10:00:00z", DateTime::utc(2025, 3, 14, 10), true},
        {"20250314T100000Z", DateTime::utc(2025, 3, 14, 10), true},
        {"2025-03-14T10:00:00.123456Z", DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456), true},
        {"2025-03-14T10:00:00,5Z", DateTime::utc(2025, 3, 14, 10, 0, 0, 500), true},
        {"2025-03-14T10:00+01:30", DateTime::utc(2025, 3, 14, 8, 30), true},
        {"2025-03-14T10:00:00 -0500", DateTime::utc(2025, 3, 14, 15), true},
        {"2025-03-14T10:00:00-05", DateTime::utc(2025, 3, 14, 15), true},
        {"2025-03-14T23:30:00+13:00", DateTime::utc(2025, 3, 14, 10, 30), true},
        {"2025-02-30T00:00:00Z", DateTime::utc(2025, 3, 2), true},
        {"+002025-03-14T10:00:00Z", DateTime::utc(2025, 3, 14, 10), true},
        {"2025-03-14", DateTime::utc(2025, 3, 14), false},
        {"20250314", DateTime::utc(2025, 3, 14), false},
        {"2025-03-14T10", DateTime::utc(2025, 3, 14, 10), false},
        {"2025-03-14 10:05:06.789", DateTime::utc(2025, 3, 14, 10, 5, 6, 789), false},
    };
    for (const DateTimeTextCase& c : cases) {
        const DateTime expected = c.zoned ? c.fields : localWallClock(c.fields);
        EXPECT_EQ(DateTime::tryParse(QString::fromLatin1(c.text)), expected) << c.text;
        EXPECT_EQ(DateTime::parse(QString::fromLatin1(c.text)).isUtc(), c.zoned) << c.text;
    }
}

TEST_P(DateTimeTest, RejectsTextsThatAreNotIso) {
    for (const char* text : {"", "2025-3-4", "2025/03/14", "14/03/2025", "2025-03-14T",
                             "2025-03-14T1:00", "2025-03-14T10:00:00ZZ", "2025-03-14Z",
                             "2025-03-14T10:00:00+5", " 2025-03-14", "not a date"}) {
        EXPECT_EQ(DateTime::tryParse(QString::fromLatin1(text)), std::nullopt) << text;
        EXPECT_THROW(DateTime::parse(QString::fromLatin1(text)), FormatException) << text;
    }
}

TEST_P(DateTimeTest, LocalFieldsAreTheWallClockOfTheZone) {
    const DateTime instant = DateTime::utc(2025, 3, 14, 10, 30, 15, 250, 7);
    const DateTime local = instant.toLocal();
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
TEST_P(DateTimeTest, LocalFieldsAgreeWithQtAcrossDaylightSavingChanges) {
    const qint64 start = DateTime::utc(2024, 1, 1).microsecondsSinceEpoch();
    const qint64 end = DateTime::utc(2026, 1, 1).microsecondsSinceEpoch();
    const qint64 step = (7 * 60 + 13) * 60'000'000LL;
    for (qint64 micros = start; micros < end; micros += step) {
        const DateTime local = DateTime::fromMicrosecondsSinceEpoch(micros, false);
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(micros / 1000, Qt::LocalTime);
        ASSERT_EQ(QDate(local.year(), local.month(), local.day()), qt.date()) << micros;
        ASSERT_EQ(QTime(local.hour(), local.minute(), local.second()), qt.time()) << micros;
        // Building from the wall clock gives that wall clock back (in the repeated hour of a
        // change either instant will do).
        const DateTime rebuilt = DateTime::local(local.year(), local.month(), local.day(),
                                                 local.hour(), local.minute(), local.second());
        ASSERT_EQ(rebuilt.toIso8601String(), local.toIso8601String());
    }
}

TEST_P(DateTimeTest, IsoTextRoundTrips) {
    for (const DateTime& value :
         {DateTime::utc(2025, 3, 14, 10), DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456),
          DateTime::local(2025, 3, 14, 7, 5, 9, 10), DateTime::local(1969, 12, 31, 23, 59, 59, 1),
          DateTime::utc(-44, 3, 15, 12)}) {
        EXPECT_EQ(DateTime::parse(value.toIso8601String()), value)
            << value.toIso8601String().toStdString();
    }
}

TEST_P(DateTimeTest, QDateTimeKeepsTheInstantAndTheKindOfZone) {
    for (const DateTime& value :
         {DateTime::utc(2025, 3, 14, 10, 0, 0, 250), DateTime::local(2025, 3, 14, 23, 30)}) {
        const QDateTime converted = value.toQDateTime();
        EXPECT_EQ(converted.toMSecsSinceEpoch(), value.millisecondsSinceEpoch());
        EXPECT_EQ(converted.timeSpec() == Qt::UTC, value.isUtc());
        EXPECT_EQ(DateTime::fromQDateTime(converted), value);
    }
    EXPECT_EQ(DateTime::local(2025, 3, 14, 23, 30).toQDateTime().time(), QTime(23, 30));
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeTest,
                         ::testing::Values(ZoneOffset{testing::kAuckland, 13},
                                           ZoneOffset{testing::kNewYork, -4}),
                         [](const auto& info) {
                             return info.param.marchOffsetHours > 0 ? std::string("Auckland")
                                                                    : std::string("NewYork");
                         });

TEST(DateTimeTextTest, IsoTextOfUtcAndLocalValues) {
    ScopedTimeZone zone(testing::kAuckland);
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::utc(2025, 3, 14, 10), "2025-03-14T10:00:00.000Z"},
        {DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456), "2025-03-14T10:00:00.123456Z"},
        {DateTime::utc(2025, 3, 14, 10, 0, 0, 0, 5), "2025-03-14T10:00:00.000005Z"},
        {DateTime::local(2025, 3, 14, 7, 5), "2025-03-14T07:05:00.000"},
        {DateTime::utc(2025, 3, 14, 10).toLocal(), "2025-03-14T23:00:00.000"},
        {DateTime::utc(5, 1, 1), "0005-01-01T00:00:00.000Z"},
        {DateTime::utc(-1, 1, 1), "-0001-01-01T00:00:00.000Z"},
        {DateTime::utc(10000, 1, 1), "+010000-01-01T00:00:00.000Z"},
        {DateTime::fromMicrosecondsSinceEpoch(-1, true), "1969-12-31T23:59:59.999999Z"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.toIso8601String(), text);
    }
    EXPECT_EQ(DateTime::utc(2025, 3, 14, 10).toString(), "2025-03-14 10:00:00.000Z");
}

TEST(DateTimeFieldsTest, OutOfRangeFieldsRollOver) {
    EXPECT_EQ(DateTime::utc(2025, 2, 30), DateTime::utc(2025, 3, 2));
    EXPECT_EQ(DateTime::utc(2024, 2, 30), DateTime::utc(2024, 3, 1));
    EXPECT_EQ(DateTime::utc(2025, 13, 1), DateTime::utc(2026, 1, 1));
    EXPECT_EQ(DateTime::utc(2025, 0, 1), DateTime::utc(2024, 12, 1));
    EXPECT_EQ(DateTime::utc(2025, 3, 0), DateTime::utc(2025, 2, 28));
    EXPECT_EQ(DateTime::utc(2025, 1, 1, -1), DateTime::utc(2024, 12, 31, 23));
    EXPECT_EQ(DateTime::utc(2025, 1, 1, 0, 0, 0, 1000), DateTime::utc(2025, 1, 1, 0, 0, 1));
    ScopedTimeZone zone(testing::kNewYork);
    EXPECT_EQ(DateTime::local(2025, 2, 30, 10), DateTime::local(2025, 3, 2, 10));
}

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
    EXPECT_EQ(utc.compareTo(utc.toLocal()), std::strong_ordering::equal);
    EXPECT_TRUE(utc.isBefore(DateTime::utc(2025, 3, 14, 10, 0, 0, 0, 1)));
    EXPECT_TRUE(utc.isAfter(DateTime::utc(2025, 3, 14, 9, 59, 59, 999, 999)));
}

}  // namespace
}  // namespace tarnwell
