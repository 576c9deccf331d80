#include "quillmere/src/core/date_time.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cstdlib>
#include <ctime>

namespace quillmere {

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kSecondsPerDay = 86'400;
// Beyond this the microsecond count would overflow before the range check could run.
constexpr qint64 kLargestParsedYear = 280'000;

qint64 floorDiv(qint64 value, qint64 divisor) {
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

qint64 floorMod(qint64 value, qint64 divisor) {
    return value - floorDiv(value, divisor) * divisor;
}

// Days from 1970-01-01 to a proleptic Gregorian date whose month is 1 to 12 (the day may run on).
qint64 daysSinceEpoch(qint64 year, int month, qint64 day) {
    const qint64 marchYear = month <= 2 ? year - 1 : year;
    const qint64 era = floorDiv(marchYear, 400);
    const qint64 yearOfEra = marchYear - era * 400;
    const qint64 marchMonth = month > 2 ? month - 3 : month + 9;
    const qint64 dayOfYear = (153 * marchMonth + 2) / 5;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + day - 1;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

CivilDate civilDate(qint64 days) {
    const qint64 shifted = days + 719'468;
    const qint64 era = floorDiv(shifted, 146'097);
    const qint64 dayOfEra = shifted - era * 146'097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 marchMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
    const int month = static_cast<int>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

// The wall-clock fields read as if in UTC, carrying over whatever is out of range.
qint64 wallClockMicros(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                       qint64 second, qint64 microsecond) {
    const qint64 monthIndex = month - 1;
    const qint64 days = daysSinceEpoch(year + floorDiv(monthIndex, 12),
                                       static_cast<int>(floorMod(monthIndex, 12)) + 1, day);
    const qint64 seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return seconds * kMicrosPerSecond + microsecond;
}

std::tm localFields(qint64 seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

// How far the local zone is ahead of UTC at an instant.
qint64 localOffsetSeconds(qint64 utcSeconds) {
    const std::tm fields = localFields(utcSeconds);
    const qint64 wall = wallClockMicros(fields.tm_year + 1900LL, fields.tm_mon + 1, fields.tm_mday,
                                        fields.tm_hour, fields.tm_min, fields.tm_sec, 0);
    return wall / kMicrosPerSecond - utcSeconds;
}

// The instant at which the local wall clock reads the given time. The offsets a day before and a
// day after bracket a change near that time: where the time exists once, exactly one of the two
// readings holds; in a repeated hour both hold and in a skipped one neither, and then the reading
// with the offset from before the change is taken.
qint64 localInstantMicros(qint64 wallMicros) {
    const qint64 wallSeconds = floorDiv(wallMicros, kMicrosPerSecond);
    const qint64 subSecond = wallMicros - wallSeconds * kMicrosPerSecond;
    const qint64 offsetBefore = localOffsetSeconds(wallSeconds - kSecondsPerDay);
    const qint64 offsetAfter = localOffsetSeconds(wallSeconds + kSecondsPerDay);
    const qint64 readBefore = wallSeconds - offsetBefore;
    const qint64 readAfter = wallSeconds - offsetAfter;
    const bool beforeHolds = localOffsetSeconds(readBefore) == offsetBefore;
    const bool afterHolds = localOffsetSeconds(readAfter) == offsetAfter;
    const qint64 seconds = afterHolds && !beforeHolds ? readAfter : readBefore;
    return seconds * kMicrosPerSecond + subSecond;
}

QString padded(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString isoYear(int year) {
    if (year >= -9999 && year <= 9999) {
        return (year < 0 ? QStringLiteral("-") : QString()) + padded(std::abs(year), 4);
    }
    return (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) + padded(std::abs(year), 6);
}

// The first six digits of a fraction of a second, as microseconds.
qint64 fractionMicros(const QString& digits) {
    return (digits + QStringLiteral("000000")).left(6).toLongLong();
}

// Anchored with \z: "$" would also match before a final line break.
const QRegularExpression& isoPattern() {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
        R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));
    return pattern;
}

}  // namespace

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, int microsecond) {
    return {
        wallClockMicros(year, month, day, hour, minute, second, millisecond * 1000LL + microsecond),
        true};
}

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second,
                         int millisecond, int microsecond) {
    return {localInstantMicros(wallClockMicros(year, month, day, hour, minute, second,
                                               millisecond * 1000LL + microsecond)),
            false};
}

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc) {
    return {microseconds, isUtc};
}

DateTime DateTime::now() {
    return {QDateTime::currentMSecsSinceEpoch() * 1000, false};
}

qint64 DateTime::millisecondsSinceEpoch() const {
    return floorDiv(microseconds_, 1000);
}

std::optional<DateTime> DateTime::tryParse(const QString& text) {
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 year = match.captured(1).toLongLong();
    if (std::abs(year) > kLargestParsedYear) {
        return std::nullopt;
    }
    const auto field = [&match](int group) {
        return match.captured(group).toLongLong();
    };
    qint64 micros = wallClockMicros(year, field(2), field(3), field(4), field(5), field(6),
                                    fractionMicros(match.captured(7)));
    const bool zoned = match.capturedLength(8) > 0;
    if (zoned && match.capturedLength(9) > 0) {
        const qint64 sign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        micros -= sign * (field(10) * 3600 + field(11) * 60) * kMicrosPerSecond;
    }
    if (std::abs(micros) > kMaxMicrosecondsSinceEpoch + kSecondsPerDay * kMicrosPerSecond) {
        return std::nullopt;
    }
    if (!zoned) {
        micros = localInstantMicros(micros);
    }
    if (std::abs(micros) > kMaxMicrosecondsSinceEpoch) {
        return std::nullopt;
    }
    return DateTime(micros, zoned);
}

DateTime::Fields DateTime::fields() const {
    const qint64 seconds = floorDiv(microseconds_, kMicrosPerSecond);
    const int subSecond = static_cast<int>(microseconds_ - seconds * kMicrosPerSecond);
    if (!isUtc_) {
        const std::tm local = localFields(seconds);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min,         local.tm_sec,     subSecond};
    }
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    const qint64 secondOfDay = seconds - days * kSecondsPerDay;
    const CivilDate date = civilDate(days);
    return {date.year,
            date.month,
            date.day,
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60),
            subSecond};
}

QString DateTime::toIso8601String() const {
    const Fields value = fields();
    QString text = isoYear(value.year) + QLatin1Char('-') + padded(value.month, 2)
                   + QLatin1Char('-') + padded(value.day, 2) + QLatin1Char('T')
                   + padded(value.hour, 2) + QLatin1Char(':') + padded(value.minute, 2)
                   + QLatin1Char(':') + padded(value.second, 2) + QLatin1Char('.')
                   + padded(value.microsecond / 1000, 3);
    if (value.microsecond % 1000 != 0) {
        text += padded(value.microsecond % 1000, 3);
    }
    if (isUtc_) {
        text += QLatin1Char('Z');
    }
    return text;
}

QString DateTime::toString() const {
    QString text = toIso8601String();
    text[text.indexOf(QLatin1Char('T'))] = QLatin1Char(' ');
    return text;
}

}  // namespace quillmere
