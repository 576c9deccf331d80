#include "core/utils/date_time.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error/format_exception.h"
#include "date_time_cases.h"
#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell {
namespace {

using testing::ScopedTimeZone;

// The engine's table of texts, read through the module's throwing parse.
TEST(ParseDateTimeTest, ReadsWhatTheEngineReadsAndThrowsOnTheRest) {
    for (const testing::DateTimeReading& reading : testing::dateTimeReadings()) {
        testing::inZones(reading.zone, [&reading] {
            const QString text = QString::fromUtf8(reading.text);
            if (reading.expected) {
                EXPECT_EQ(parseDateTime(text), *reading.expected) << reading.text;
                return;
            }
            try {
                parseDateTime(text);
                ADD_FAILURE() << "no exception for " << reading.text;
            } catch (const FormatException& error) {
                EXPECT_EQ(error.message(), QStringLiteral("Invalid date format ") + text);
            }
        });
    }
}

TEST(ParseDateTimeTest, ReadsBackEveryWrittenText) {
    for (const testing::DateTimeWriting& writing : testing::dateTimeWritings()) {
        testing::inZones(writing.zone, [&writing] {
            EXPECT_EQ(parseDateTime(writing.value.toIso8601String()), writing.value)
                << writing.text;
        });
    }
}

class DateTimeTest : public ::testing::TestWithParam<const char*> {
protected:
    ScopedTimeZone zone{GetParam()};
};

TEST_P(DateTimeTest, IsoTextRoundTrips) {
    for (const DateTime& value :
         {DateTime::utc(2025, 3, 14, 10), DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456),
          DateTime::local(2025, 3, 14, 7, 5, 9, 10), DateTime::local(1969, 12, 31, 23, 59, 59, 1),
          DateTime::utc(-44, 3, 15, 12)}) {
        EXPECT_EQ(parseDateTime(value.toIso8601String()), value)
            << value.toIso8601String().toStdString();
    }
}

TEST_P(DateTimeTest, QDateTimeKeepsTheInstantAndTheKindOfZone) {
    for (const DateTime& value :
         {DateTime::utc(2025, 3, 14, 10, 0, 0, 250), DateTime::local(2025, 3, 14, 23, 30)}) {
        const QDateTime converted = toQDateTime(value);
        EXPECT_EQ(converted.toMSecsSinceEpoch(), value.millisecondsSinceEpoch());
        EXPECT_EQ(converted.timeSpec() == Qt::UTC, value.isUtc());
        EXPECT_EQ(fromQDateTime(converted), value);
    }
    EXPECT_EQ(toQDateTime(DateTime::local(2025, 3, 14, 23, 30)).time(), QTime(23, 30));
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeTest,
                         ::testing::Values(testing::kAuckland, testing::kNewYork),
                         [](const auto& info) {
                             return info.param == testing::kAuckland ? std::string("Auckland")
                                                                     : std::string("NewYork");
                         });

}  // namespace
}  // namespace tarnwell
