/*
 * Converts values to date-times and times of day for the functions that take either. Both readers
 * try the stored types first and parse text last, giving nullopt when nothing fits. compareTimes()
 * works on times that have already been read.
 */
#include "quillmere/src/functions/date_time_reading.h"

#include <QDateTime>
#include <QTime>

namespace quillmere {

std::optional<DateTime> DateTimeReading::parseDateTime(const Value& value) {
    if (const DateTime* dateTime = value.asDateTime()) {
        return *dateTime;
    }
    if (const TimeOfDay* time = value.asTimeOfDay()) {
        // The fixed date puts bare times on the same day, so 14:30 becomes 2000-01-01 14:30 and
        // sorts before 15:00.
        return DateTime::local(2000, 1, 1, time->hour(), time->minute());
    }
    const QString* text = value.asText();
    if (!text) {
        return std::nullopt;
    }
    if (std::optional<DateTime> iso = DateTime::tryParse(*text)) {
        return iso;
    }
    const QDateTime patterned = QDateTime::fromString(*text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    if (!patterned.isValid()) {
        return std::nullopt;
    }
    const QDate date = patterned.date();
    const QTime time = patterned.time();
    return DateTime::local(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                           time.second());
}

std::optional<TimeOfDay> DateTimeReading::parseTimeOfDay(const Value& value) {
    if (const TimeOfDay* time = value.asTimeOfDay()) {
        return *time;
    }
    if (const DateTime* dateTime = value.asDateTime()) {
        // Seconds are dropped, so 14:30:59 reads as 14:30.
        return TimeOfDay(dateTime->hour(), dateTime->minute());
    }
    const QString* text = value.asText();
    if (!text) {
        return std::nullopt;
    }
    // The whole text must match the pattern: "14:30:00" does not read.
    const QTime time = QTime::fromString(*text, QStringLiteral("HH:mm"));
    if (!time.isValid()) {
        return std::nullopt;
    }
    return TimeOfDay(time.hour(), time.minute());
}

int DateTimeReading::compareTimes(const TimeOfDay& left, const TimeOfDay& right) {
    // For instance 09:15 is 555 and 10:00 is 600, so the result is -1.
    const int leftMinutes = left.hour() * 60 + left.minute();
    const int rightMinutes = right.hour() * 60 + right.minute();
    return leftMinutes < rightMinutes ? -1 : (leftMinutes > rightMinutes ? 1 : 0);
}

}  // namespace quillmere
