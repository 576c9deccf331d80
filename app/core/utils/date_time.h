#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

namespace tarnwell {

// An instant with microsecond precision that remembers whether it is meant in UTC or in the
// device's local time zone (the TZ of the process). Calendar fields are read in that zone;
// fields out of range roll over as calendar arithmetic does (30 February is 2 March).
class DateTime {
public:
    static DateTime utc(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                        int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime local(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                          int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc = false);
    static DateTime fromQDateTime(const QDateTime& value);
    static DateTime now();

    // ISO-8601: a date with or without dashes, optionally a time after "T" or a blank, optionally
    // a fraction of a second and "Z" or an offset; without a zone the text is local time.
    static std::optional<DateTime> tryParse(const QString& text);
    // As tryParse; text it cannot read throws FormatException.
    static DateTime parse(const QString& text);

    qint64 microsecondsSinceEpoch() const { return microseconds_; }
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

    bool isBefore(const DateTime& other) const { return microseconds_ < other.microseconds_; }
    bool isAfter(const DateTime& other) const { return microseconds_ > other.microseconds_; }
    std::strong_ordering compareTo(const DateTime& other) const {
        return microseconds_ <=> other.microseconds_;
    }

    // "2025-03-14T10:00:00.000Z" for UTC, without the "Z" for local time; microseconds are
    // written only when there are any.
    QString toIso8601String() const;
    // As toIso8601String with a blank in place of the "T".
    QString toString() const;
    QDateTime toQDateTime() const;

    // Equal when the same instant in the same kind of zone.
    bool operator==(const DateTime&) const = default;

private:
    struct Fields {
        int year, month, day, hour, minute, second, microsecond;
    };

    DateTime(qint64 microseconds, bool isUtc) : microseconds_(microseconds), isUtc_(isUtc) {}
    Fields fields() const;

    qint64 microseconds_ = 0;
    bool isUtc_ = false;
};

}  // namespace tarnwell
