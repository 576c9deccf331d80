#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quillmere {

// An instant to the microsecond that remembers whether it is meant in UTC or in local time (the
// process's time zone). Calendar fields are read in that zone.
class DateTime {
public:
    // Instants stay within 100,000,000 days of 1970, as stored answers from elsewhere expect.
    static constexpr qint64 kMaxMicrosecondsSinceEpoch = 8'640'000'000'000'000'000LL;

    // Fields out of range carry over (month 13 is January of the next year).
    static DateTime utc(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                        int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime local(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                          int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc = false);
    static DateTime now();

    // The whole text in the ISO 8601 subset of stored answers: a year of four to six digits with
    // an optional sign, month and day with optional hyphens, then optionally "T" or a blank and
    // hour, minute, second (colons optional), a fraction after "." or "," and a zone ("Z", or a
    // signed offset). With a zone the result is UTC, else local. None when the text does not
    // match or the instant lies out of range.
    static std::optional<DateTime> tryParse(const QString& text);

    qint64 microsecondsSinceEpoch() const { return microseconds_; }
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

    // yyyy-MM-ddTHH:mm:ss.SSS, three more digits only when there are microseconds, "Z" only for
    // UTC; a year outside 0 to 9999 is written with a sign and six digits.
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
