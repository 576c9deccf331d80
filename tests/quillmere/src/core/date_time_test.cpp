#include "src/core/date_time.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "time_zone.h"

namespace quillmere {
namespace {

using tarnwell::testing::ScopedTimeZone;

constexpr qint64 kMicrosPerHour = 3'600'000'000LL;

// Auckland is UTC+13 in early March (daylight time) and UTC+12 in July.
class DateTimeTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{tarnwell::testing::kAuckland};
};

TEST_F(DateTimeTest, ParsesTheStoredAnswerGrammar) {
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05", DateTime::local(2024, 3, 5)},
        {"20240305T1407", DateTime::local(2024, 3, 5, 14, 7)},
        {"2024-03-05 14:07:09", DateTime::local(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14", DateTime::local(2024, 3, 5, 14)},
        {"2024-03-05T14:07:09.123456Z", DateTime::utc(2024, 3, 5, 14, 7, 9, 123, 456)},
        // Only six digits of a fraction count; the rest are cut, not rounded.
        {"2024-03-05T14:07:09,1234569z", DateTime::utc(2024, 3, 5, 14, 7, 9, 123, 456)},
        {"2024-03-05T10:00+13:00", DateTime::utc(2024, 3, 4, 21)},
        {"2024-03-05T10:00:00 -0530", DateTime::utc(2024, 3, 5, 15, 30)},
        {"2024-03-05T10:00:00-05", DateTime::utc(2024, 3, 5, 15)},
        {"+002024-03-05T00:00:00Z", DateTime::utc(2024, 3, 5)},
        {"-000001-01-01T00:00:00Z", DateTime::utc(-1, 1, 1)},
        // Out-of-range fields carry over.
        {"2024-13-01T00:00:00Z", DateTime::utc(2025, 1, 1)},
        {"2023-02-29T25:00:00Z", DateTime::utc(2023, 3, 2, 1)},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> parsed = DateTime::tryParse(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST_F(DateTimeTest, RefusesTextsOutsideTheGrammarOrRange) {
    for (const char* text :
         {"", "12:30", "2024-3-5", "2024-03-05T", "2024-03-05Z", "2024-03-05T10:00 Z x", "24-03-05",
          "2024-03-05T10:00:00.Z", "+300000-01-01", "+275761-01-01T00:00:00Z", "2024-03-05\n",
          "2024-03-05T10:00:00Z\n"}) {
        EXPECT_FALSE(DateTime::tryParse(QString::fromUtf8(text))) << text;
    }
}

TEST_F(DateTimeTest, LocalTimesFollowTheZoneAcrossDaylightSaving) {
    EXPECT_EQ(DateTime::local(2024, 3, 5, 14).microsecondsSinceEpoch(),
              DateTime::utc(2024, 3, 5, 14).microsecondsSinceEpoch() - 13 * kMicrosPerHour);
    EXPECT_EQ(DateTime::local(2024, 7, 5, 14).microsecondsSinceEpoch(),
              DateTime::utc(2024, 7, 5, 14).microsecondsSinceEpoch() - 12 * kMicrosPerHour);
    const DateTime local = DateTime::utc(2024, 3, 5, 1, 2, 3, 4, 5).toLocal();
    EXPECT_EQ(local.day(), 5);
    EXPECT_EQ(local.hour(), 14);
    EXPECT_EQ(local.microsecond(), 5);
}

TEST_F(DateTimeTest, WritesIsoTextWithMicrosecondsOnlyWhenThereAreAny) {
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::local(2024, 3, 5, 14, 7, 9, 123), "2024-03-05T14:07:09.123"},
        {DateTime::utc(2024, 3, 5, 14, 7, 9, 123), "2024-03-05T14:07:09.123Z"},
        {DateTime::utc(2024, 3, 5, 14, 7, 9, 0, 7), "2024-03-05T14:07:09.000007Z"},
        {DateTime::local(2024, 3, 5), "2024-03-05T00:00:00.000"},
        {DateTime::utc(10000, 1, 1), "+010000-01-01T00:00:00.000Z"},
        {DateTime::utc(-1, 12, 31), "-000001-12-31T00:00:00.000Z"},
        {DateTime::utc(12, 1, 1), "0012-01-01T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toIso8601String(), QString::fromUtf8(c.text));
        EXPECT_EQ(DateTime::tryParse(c.value.toIso8601String()), c.value) << c.text;
    }
}

TEST_F(DateTimeTest, TheSameInstantInUtcAndLocalTimeDiffers) {
    const DateTime utc = DateTime::utc(2024, 3, 5);
    EXPECT_NE(utc, utc.toLocal());
    EXPECT_EQ(utc, utc.toLocal().toUtc());
}

}  // namespace
}  // namespace quillmere
