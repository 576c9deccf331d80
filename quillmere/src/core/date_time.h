#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace quillmere {

// An instant to the microsecond that remembers whether it is meant in UTC or in local time (the
// process's time zone). Calendar fields are read in that zone.
//
// Local wall-clock times that a change of the zone's offset skips or repeats are read with the
// offset in force before the change: a skipped 02:30 is 03:30 of the new offset, a repeated
// 01:30 is its first occurrence.
class DateTime {
public:
    // Instants stay within 100,000,000 days of 1970, as stored answers from elsewhere expect.
    static constexpr qint64 kMaxMicrosecondsSinceEpoch = 8'640'000'000'000'000'000LL;

    // Fields out of range carry over (month 13 is January of the next year, 30 February is 2 or
    // 1 March). Note: the range is not checked here.
    static DateTime utc(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                        int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime local(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                          int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc = false);
    // Local time, to the millisecond.
    static DateTime now();

    // The whole text in the ISO 8601 subset of stored answers: a year of four to six digits with
    // an optional sign, month and day with optional hyphens, then optionally "T" or a blank and
    // hour, minute, second (colons optional), a fraction after "." or "," and a zone ("Z", or a
    // signed offset). With a zone the result is UTC, else local. Only the first six digits of a
    // fraction count; the rest are cut, not rounded. None when the text does not match (a final
    // line break does not) or the instant lies beyond kMaxMicrosecondsSinceEpoch.
    static std::optional<DateTime> tryParse(const QString& text);

    qint64 microsecondsSinceEpoch() const { return microseconds_; }
    // Rounded down: one microsecond before the epoch is millisecond -1.
    qint64 millisecondsSinceEpoch() const;
    bool isUtc() const { return isUtc_; }
    DateTime toUtc() const { return {microseconds_, true}; }
    DateTime toLocal() const { return {microseconds_, false}; }

    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int millisecond() const { return fields().microsecond / 1000; }
    int microsecond() const { return fields().microsecond % 1000; }

    // By the instant alone, whatever the kind of zone.
    bool isBefore(const DateTime& other) const { return microseconds_ < other.microseconds_; }
    bool isAfter(const DateTime& other) const { return microseconds_ > other.microseconds_; }
    std::strong_ordering compareTo(const DateTime& other) const {
        return microseconds_ <=> other.microseconds_;
    }

    // yyyy-MM-ddTHH:mm:ss.SSS, three more digits only when there are microseconds, "Z" only for
    // UTC. A year from 0 to 9999 has four digits; any other year has a sign and six digits
    // ("-000044", "+010000").
    QString toIso8601String() const;
    // As toIso8601String with a blank in place of the "T".
    QString toString() const;

    // The same instant in the same kind of zone.
    bool operator==(const DateTime&) const = default;

private:
    struct Fields {
        int year;
        int month;
        int day;
        int hour;
        int minute;
        int second;
        int microsecond;
    };

    DateTime(qint64 microseconds, bool isUtc) : microseconds_(microseconds), isUtc_(isUtc) {}
    Fields fields() const;

    qint64 microseconds_ = 0;
    bool isUtc_ = false;
};

}  // namespace quillmere
