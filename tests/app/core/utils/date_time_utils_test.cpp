#include "core/utils/date_time_utils.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell {
namespace {

using testing::ScopedTimeZone;

// All dates lie between 10 March and 5 April 2025: Auckland is at UTC+13, New York at UTC-4.
enum class TestZone { auckland, newYork };

class DateTimeUtilsTest : public ::testing::TestWithParam<TestZone> {
protected:
    bool inAuckland() const { return GetParam() == TestZone::auckland; }
    template <typename T>
    T pick(T auckland, T newYork) const {
        return inAuckland() ? auckland : newYork;
    }

    ScopedTimeZone zone{GetParam() == TestZone::auckland ? testing::kAuckland : testing::kNewYork};
};

TEST_P(DateTimeUtilsTest, DisplayFormatsShowLocalTime) {
    struct Case {
        std::optional<DateTime> value;
        const char* dateTime;
        const char* date;
    };
    const Case cases[] = {
        {DateTime::local(2025, 3, 14, 14, 5), "02:05PM 14/03/2025", "14/03/2025"},
        {DateTime::local(2025, 3, 14), "12:00AM 14/03/2025", "14/03/2025"},
        {DateTime::local(2025, 3, 14, 12), "12:00PM 14/03/2025", "14/03/2025"},
        {DateTime::local(2025, 3, 14, 23, 59, 59), "11:59PM 14/03/2025", "14/03/2025"},
        {DateTime::local(2025, 3, 4, 9, 7), "09:07AM 04/03/2025", "04/03/2025"},
        {DateTime::utc(2025, 3, 14, 10), pick("11:00PM 14/03/2025", "06:00AM 14/03/2025"),
         "14/03/2025"},
        {DateTime::utc(2025, 3, 14, 12, 30), pick("01:30AM 15/03/2025", "08:30AM 14/03/2025"),
         pick("15/03/2025", "14/03/2025")},
        {DateTime::utc(2025, 3, 15, 2), pick("03:00PM 15/03/2025", "10:00PM 14/03/2025"),
         pick("15/03/2025", "14/03/2025")},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        const std::string label = c.value ? c.value->toIso8601String().toStdString() : "nothing";
        EXPECT_EQ(DateTimeUtils::convertUTCToLocalDateTime(c.value), c.dateTime) << label;
        EXPECT_EQ(DateTimeUtils::convertUTCToLocalDate(c.value), c.date) << label;
    }
}

TEST_P(DateTimeUtilsTest, FromDateTimeStringGivesLocalTime) {
    const DateTime result =
        DateTimeUtils::fromDateTimeString(QStringLiteral("2025-03-14"), QStringLiteral("7:5"));
    EXPECT_EQ(result, DateTime::local(2025, 3, 14, 7, 5));
    EXPECT_FALSE(result.isUtc());
    EXPECT_EQ(result.toUtc(),
              pick(DateTime::utc(2025, 3, 13, 18, 5), DateTime::utc(2025, 3, 14, 11, 5)));

    struct Case {
        const char* date;
        const char* time;
        DateTime expected;
    };
    const Case cases[] = {
        {"2025-03-14", "07:05:59", DateTime::local(2025, 3, 14, 7, 5)},
        {"2025-02-30", "10:00", DateTime::local(2025, 3, 2, 10)},
        {"2025-03-14", "24:30", DateTime::local(2025, 3, 15, 0, 30)},
        {"2025-3-4", "0:0", DateTime::local(2025, 3, 4)},
        {"2025-03-14-extra", "10:00", DateTime::local(2025, 3, 14, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::fromDateTimeString(QString::fromLatin1(c.date),
                                                    QString::fromLatin1(c.time)),
                  c.expected)
            << c.date << " " << c.time;
    }
}

TEST_P(DateTimeUtilsTest, WithoutTimeFromDateTimeStringIsUtcMidnight) {
    EXPECT_EQ(DateTimeUtils::fromDateTimeString(QStringLiteral("2025-03-14"), std::nullopt),
              DateTime::utc(2025, 3, 14));
    EXPECT_EQ(DateTimeUtils::fromUTCDateString(QStringLiteral("2025-03-14")),
              DateTime::utc(2025, 3, 14));
    EXPECT_EQ(DateTimeUtils::fromUTCDateString(QStringLiteral("2025-02-30")),
              DateTime::utc(2025, 3, 2));
    EXPECT_EQ(DateTimeUtils::fromUTCDateString(QStringLiteral("2024-02-30")),
              DateTime::utc(2024, 3, 1));
    EXPECT_EQ(DateTimeUtils::fromUTCDateString(QStringLiteral("2025-13-01")),
              DateTime::utc(2026, 1, 1));
}

TEST_P(DateTimeUtilsTest, MalformedDateOrTimeTextsFail) {
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"2025-03", "7:5"},        {"2025-03-xx", "7:5"},        {"2025-03-14", "7"},
        {"2025-03-14", "seven:5"}, {"14/03/2025", "7:5"},        {"", std::nullopt},
        {"2025-03", std::nullopt}, {"2025-03-1a", std::nullopt},
    };
    for (const auto& [date, time] : cases) {
        const std::optional<QString> timeText =
            time ? std::optional(QString::fromLatin1(*time)) : std::nullopt;
        EXPECT_ANY_THROW(DateTimeUtils::fromDateTimeString(QString::fromLatin1(date), timeText))
            << date << " " << time.value_or("(none)");
    }
    EXPECT_ANY_THROW(DateTimeUtils::fromUTCDateString(QStringLiteral("2025-03")));
}

TEST_P(DateTimeUtilsTest, NormalisesTextsToTheStoredInstantOfTheirDay) {
    // Local midnight of 14 and 15 March, as UTC instants.
    const DateTime midnight14 = pick(DateTime::utc(2025, 3, 13, 11), DateTime::utc(2025, 3, 14, 4));
    const DateTime midnight15 = pick(DateTime::utc(2025, 3, 14, 11), DateTime::utc(2025, 3, 15, 4));
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        // A bare server date stays at UTC midnight.
        {"2025-03-14", DateTime::utc(2025, 3, 14)},
        {"2025-02-30", DateTime::utc(2025, 3, 2)},
        // Everything else is a local calendar day.
        {"2025-03-14T10:00:00Z", midnight14},
        {"2025-03-14 10:00:00Z", midnight14},
        {"2025-03-14T10:00:00.000Z", midnight14},
        {"20250314", midnight14},
        {"20250314T235959", midnight14},
        {"2025-03-14T00:00:00", midnight14},
        {"2025-03-14T23:59:59.999999", midnight14},
        {"2025-03-14T10:00:00+05:30", midnight14},
        {"2025-03-14T12:00:00-10:00", pick(midnight15, midnight14)},
        {"2025-03-14T03:00:00Z", pick(midnight14, DateTime::utc(2025, 3, 13, 4))},
        {"2025-03-15T05:00:00Z", pick(midnight15, midnight15)},
        // Unreadable texts give nothing.
        {"", std::nullopt},
        {"2025-3-4", std::nullopt},
        {"14/03/2025", std::nullopt},
        {"2025-03-14T", std::nullopt},
        {"2025-03-14\n", std::nullopt},
        {"yesterday", std::nullopt},
        {"\u0662\u0660\u0662\u0665-\u0660\u0663-\u0661\u0664", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const QString input = QString::fromUtf8(text);
        EXPECT_EQ(DateTimeUtils::normalizeDateStringToStorageUtcByLocalDate(input), expected)
            << text;
        EXPECT_EQ(DateTimeUtils::normalizeUtcStringToStorageUtcByLocalDate(input), expected)
            << text;
    }
    EXPECT_EQ(DateTimeUtils::normalizeUtcStringToStorageUtcByLocalDate(std::nullopt), std::nullopt);
}

TEST_P(DateTimeUtilsTest, NormalisesValuesToLocalMidnightInUtc) {
    const DateTime midnight14 = pick(DateTime::utc(2025, 3, 13, 11), DateTime::utc(2025, 3, 14, 4));
    for (const DateTime& value :
         {DateTime::local(2025, 3, 14), DateTime::local(2025, 3, 14, 23, 59, 59, 999, 999),
          DateTime::local(2025, 3, 14, 12).toUtc(), midnight14}) {
        const DateTime stored = DateTimeUtils::normalizeUtcToStorageUtcByLocalDate(value);
        EXPECT_EQ(stored, midnight14) << value.toIso8601String().toStdString();
        EXPECT_TRUE(stored.isUtc());
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeUtilsTest,
                         ::testing::Values(TestZone::auckland, TestZone::newYork),
                         [](const auto& info) {
                             return info.param == TestZone::auckland ? std::string("Auckland")
                                                                     : std::string("NewYork");
                         });

}  // namespace
}  // namespace tarnwell
