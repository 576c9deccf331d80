#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "quillmere/src/core/date_time.h"
#include "time_zone.h"

// The date-time texts that every reading path of the code base reads alike (the engine's
// DateTime::tryParse and the module's throwing parse), and the texts that values are written as.
namespace tarnwell::testing {

// The local date-time whose wall clock, in a zone that far ahead of UTC, reads as the UTC fields
// given.
inline quillmere::DateTime wallClock(const quillmere::DateTime& utcFields, int offsetHours,
                                     int offsetMinutes = 0) {
    const qint64 offsetMicros = (offsetHours * 60LL + offsetMinutes) * 60'000'000LL;
    return quillmere::DateTime::fromMicrosecondsSinceEpoch(
        utcFields.microsecondsSinceEpoch() - offsetMicros, false);
}

// Runs a check with the process in the zone given, or in each of Auckland and New York when the
// zone is null (the result must not depend on the zone).
template <typename Check>
void inZones(const char* zone, const Check& check) {
    const auto inZone = [&check](const char* name) {
        SCOPED_TRACE(name);
        const ScopedTimeZone pinned(name);
        check();
    };
    if (zone) {
        inZone(zone);
        return;
    }
    inZone(kAuckland);
    inZone(kNewYork);
}

struct DateTimeReading {
    const char* zone;  // null: any zone
    const char* text;
    std::optional<quillmere::DateTime> expected;  // nothing: the text does not read
};

inline std::span<const DateTimeReading> dateTimeReadings() {
    using quillmere::DateTime;
    constexpr qint64 kMax = DateTime::kMaxMicrosecondsSinceEpoch;
    static const DateTimeReading readings[] = {
        // With a zone: UTC, whatever the local zone.
        {nullptr, "2025-03-14T10:00:00Z", DateTime::utc(2025, 3, 14, 10)},
        {nullptr, "2025-03-14 10:00:00z", DateTime::utc(2025, 3, 14, 10)},
        {nullptr, "20250314T100000Z", DateTime::utc(2025, 3, 14, 10)},
        {nullptr, "2025-03-14T10:00:00.123456Z", DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456)},
        {nullptr, "2025-03-14T10:00:00,5Z", DateTime::utc(2025, 3, 14, 10, 0, 0, 500)},
        {nullptr, "2025-03-14T10:00+01:30", DateTime::utc(2025, 3, 14, 8, 30)},
        {nullptr, "2025-03-14T10:00:00 -0500", DateTime::utc(2025, 3, 14, 15)},
        {nullptr, "2025-03-14T10:00:00-05", DateTime::utc(2025, 3, 14, 15)},
        {nullptr, "2025-03-14T23:30:00+13:00", DateTime::utc(2025, 3, 14, 10, 30)},
        {nullptr, "2024-03-05T10:00+13:00", DateTime::utc(2024, 3, 4, 21)},
        {nullptr, "2024-03-05T10:00:00 -0530", DateTime::utc(2024, 3, 5, 15, 30)},
        {nullptr, "2024-03-05T14:07:09.123456Z", DateTime::utc(2024, 3, 5, 14, 7, 9, 123, 456)},
        // Out-of-range fields carry over.
        {nullptr, "2025-02-30T00:00:00Z", DateTime::utc(2025, 3, 2)},
        {nullptr, "2024-13-01T00:00:00Z", DateTime::utc(2025, 1, 1)},
        {nullptr, "2023-02-29T25:00:00Z", DateTime::utc(2023, 3, 2, 1)},
        // Only six digits of a fraction count; the rest are cut, not rounded.
        {nullptr, "2024-03-05T14:07:09,1234569z", DateTime::utc(2024, 3, 5, 14, 7, 9, 123, 456)},
        {nullptr, "2024-03-05T14:07:09.9999999Z", DateTime::utc(2024, 3, 5, 14, 7, 9, 999, 999)},
        // Years: signed, four to six digits, in either written form.
        {nullptr, "+002025-03-14T10:00:00Z", DateTime::utc(2025, 3, 14, 10)},
        {nullptr, "+002024-03-05T00:00:00Z", DateTime::utc(2024, 3, 5)},
        {nullptr, "-0001-01-01T00:00:00.000Z", DateTime::utc(-1, 1, 1)},
        {nullptr, "-000001-01-01T00:00:00Z", DateTime::utc(-1, 1, 1)},
        {nullptr, "+010000-01-01T00:00:00Z", DateTime::utc(10000, 1, 1)},
        // The range ends 100,000,000 days either side of 1970, offsets included.
        {nullptr, "+275760-09-13T00:00:00Z", DateTime::fromMicrosecondsSinceEpoch(kMax, true)},
        {nullptr, "+275760-09-12T23:00:00-01:00", DateTime::fromMicrosecondsSinceEpoch(kMax, true)},
        {nullptr, "-271821-04-20T00:00:00Z", DateTime::fromMicrosecondsSinceEpoch(-kMax, true)},
        {nullptr, "+275760-09-13T00:00:00.000001Z", std::nullopt},
        {nullptr, "+275760-09-13T00:00:00-00:01", std::nullopt},
        {nullptr, "-271821-04-19T23:59:59.999999Z", std::nullopt},
        {nullptr, "+275761-01-01T00:00:00Z", std::nullopt},
        {nullptr, "+300000-01-01", std::nullopt},
        {nullptr, "999999-01-01T00:00:00Z", std::nullopt},
        // Not in the grammar: the whole text must match, a final line break included.
        {nullptr, "", std::nullopt},
        {nullptr, "not a date", std::nullopt},
        {nullptr, "12:30", std::nullopt},
        {nullptr, "24-03-05", std::nullopt},
        {nullptr, "2025-3-4", std::nullopt},
        {nullptr, "2025/03/14", std::nullopt},
        {nullptr, "14/03/2025", std::nullopt},
        {nullptr, " 2025-03-14", std::nullopt},
        {nullptr, "2025-03-14T", std::nullopt},
        {nullptr, "2025-03-14Z", std::nullopt},
        {nullptr, "2025-03-14T1:00", std::nullopt},
        {nullptr, "2025-03-14T10:00:00ZZ", std::nullopt},
        {nullptr, "2025-03-14T10:00:00+5", std::nullopt},
        {nullptr, "2024-03-05T10:00 Z x", std::nullopt},
        {nullptr, "2024-03-05T10:00:00.Z", std::nullopt},
        {nullptr, "2024-03-05\n", std::nullopt},
        {nullptr, "2024-03-05T10:00:00\n", std::nullopt},
        {nullptr, "2024-03-05T10:00:00Z\n", std::nullopt},
        {nullptr, "\u0662\u0660\u0662\u0665-\u0660\u0663-\u0661\u0664", std::nullopt},
        // Without a zone: local time (Auckland is UTC+13 in March, New York UTC-4 from 9 March).
        {kAuckland, "2025-03-14", wallClock(DateTime::utc(2025, 3, 14), 13)},
        {kNewYork, "2025-03-14", wallClock(DateTime::utc(2025, 3, 14), -4)},
        {kAuckland, "20250314", wallClock(DateTime::utc(2025, 3, 14), 13)},
        {kNewYork, "20250314", wallClock(DateTime::utc(2025, 3, 14), -4)},
        {kAuckland, "2025-03-14T10", wallClock(DateTime::utc(2025, 3, 14, 10), 13)},
        {kNewYork, "2025-03-14T10", wallClock(DateTime::utc(2025, 3, 14, 10), -4)},
        {kAuckland, "2025-03-14 10:05:06.789",
         wallClock(DateTime::utc(2025, 3, 14, 10, 5, 6, 789), 13)},
        {kNewYork, "2025-03-14 10:05:06.789",
         wallClock(DateTime::utc(2025, 3, 14, 10, 5, 6, 789), -4)},
        {kAuckland, "2024-03-05", wallClock(DateTime::utc(2024, 3, 5), 13)},
        {kAuckland, "20240305T1407", wallClock(DateTime::utc(2024, 3, 5, 14, 7), 13)},
        {kAuckland, "2024-03-05 14:07:09", wallClock(DateTime::utc(2024, 3, 5, 14, 7, 9), 13)},
        {kAuckland, "2024-03-05T14", wallClock(DateTime::utc(2024, 3, 5, 14), 13)},
        // A wall-clock time that a change skips or repeats takes the offset from before the
        // change. New York skips 02:00 to 03:00 on 9 March 2025 and repeats 01:00 to 02:00 on
        // 2 November.
        {kNewYork, "2025-03-09T01:59:59.999999",
         wallClock(DateTime::utc(2025, 3, 9, 1, 59, 59, 999, 999), -5)},
        {kNewYork, "2025-03-09T02:00:00", wallClock(DateTime::utc(2025, 3, 9, 2), -5)},
        {kNewYork, "2025-03-09T02:30:00", wallClock(DateTime::utc(2025, 3, 9, 2, 30), -5)},
        {kNewYork, "2025-03-09T03:00:00", wallClock(DateTime::utc(2025, 3, 9, 3), -4)},
        {kNewYork, "2025-11-02T00:59:59", wallClock(DateTime::utc(2025, 11, 2, 0, 59, 59), -4)},
        {kNewYork, "2025-11-02T01:30:00", wallClock(DateTime::utc(2025, 11, 2, 1, 30), -4)},
        {kNewYork, "2025-11-02T02:00:00", wallClock(DateTime::utc(2025, 11, 2, 2), -5)},
        // Auckland repeats 02:00 to 03:00 on 6 April 2025 and skips 02:00 to 03:00 on
        // 28 September.
        {kAuckland, "2025-04-06T02:30:00", wallClock(DateTime::utc(2025, 4, 6, 2, 30), 13)},
        {kAuckland, "2025-04-06T03:00:00", wallClock(DateTime::utc(2025, 4, 6, 3), 12)},
        {kAuckland, "2025-09-28T02:30:00", wallClock(DateTime::utc(2025, 9, 28, 2, 30), 12)},
        {kAuckland, "2025-09-28T03:00:00", wallClock(DateTime::utc(2025, 9, 28, 3), 13)},
        // Lord Howe Island changes by half an hour: it repeats 01:30 to 02:00 on 6 April 2025
        // and skips 02:00 to 02:30 on 5 October.
        {kLordHowe, "2025-04-06T01:45:00", wallClock(DateTime::utc(2025, 4, 6, 1, 45), 11)},
        {kLordHowe, "2025-10-05T02:15:00", wallClock(DateTime::utc(2025, 10, 5, 2, 15), 10, 30)},
        {kLordHowe, "2025-10-05T02:45:00", wallClock(DateTime::utc(2025, 10, 5, 2, 45), 11)},
    };
    return readings;
}

struct DateTimeWriting {
    const char* zone;  // null: any zone
    quillmere::DateTime value;
    const char* text;  // which reads back as the value
};

inline std::span<const DateTimeWriting> dateTimeWritings() {
    using quillmere::DateTime;
    constexpr qint64 kMax = DateTime::kMaxMicrosecondsSinceEpoch;
    static const DateTimeWriting writings[] = {
        // Milliseconds always, microseconds only when there are any, "Z" only for UTC.
        {nullptr, DateTime::utc(2025, 3, 14, 10), "2025-03-14T10:00:00.000Z"},
        {nullptr, DateTime::utc(2025, 3, 14, 10, 0, 0, 123, 456), "2025-03-14T10:00:00.123456Z"},
        {nullptr, DateTime::utc(2025, 3, 14, 10, 0, 0, 0, 5), "2025-03-14T10:00:00.000005Z"},
        {nullptr, DateTime::utc(2024, 3, 5, 14, 7, 9, 123), "2024-03-05T14:07:09.123Z"},
        {nullptr, DateTime::utc(2024, 3, 5, 14, 7, 9, 0, 7), "2024-03-05T14:07:09.000007Z"},
        {nullptr, DateTime::fromMicrosecondsSinceEpoch(-1, true), "1969-12-31T23:59:59.999999Z"},
        {kAuckland, wallClock(DateTime::utc(2025, 3, 14, 7, 5), 13), "2025-03-14T07:05:00.000"},
        {kAuckland, DateTime::utc(2025, 3, 14, 10).toLocal(), "2025-03-14T23:00:00.000"},
        {kAuckland, wallClock(DateTime::utc(2024, 3, 5, 14, 7, 9, 123), 13),
         "2024-03-05T14:07:09.123"},
        {kAuckland, wallClock(DateTime::utc(2024, 3, 5), 13), "2024-03-05T00:00:00.000"},
        // Years from 0 to 9999 have four digits; others a sign and six.
        {nullptr, DateTime::utc(0, 1, 1), "0000-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(5, 1, 1), "0005-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(12, 1, 1), "0012-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(-1, 1, 1), "-000001-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(-1, 12, 31), "-000001-12-31T00:00:00.000Z"},
        {nullptr, DateTime::utc(-44, 3, 15, 12), "-000044-03-15T12:00:00.000Z"},
        {nullptr, DateTime::utc(-9999, 1, 1), "-009999-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(9999, 12, 31, 23, 59, 59, 999, 999), "9999-12-31T23:59:59.999999Z"},
        {nullptr, DateTime::utc(10000, 1, 1), "+010000-01-01T00:00:00.000Z"},
        {nullptr, DateTime::utc(-10000, 12, 31), "-010000-12-31T00:00:00.000Z"},
        {nullptr, DateTime::fromMicrosecondsSinceEpoch(kMax, true), "+275760-09-13T00:00:00.000Z"},
        {nullptr, DateTime::fromMicrosecondsSinceEpoch(-kMax, true), "-271821-04-20T00:00:00.000Z"},
    };
    return writings;
}

}  // namespace tarnwell::testing
