#include "quillmere/src/core/date_time.h"

#include <QDateTime>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <string_view>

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
    if (offsetBefore == offsetAfter) {
        // Both readings are one instant, so they hold alike and the reading before is taken.
        return (wallSeconds - offsetBefore) * kMicrosPerSecond + subSecond;
    }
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

// Years from 0 to 9999 have four digits; every other a sign and six.
QString isoYear(int year) {
    if (year >= 0 && year <= 9999) {
        return padded(year, 4);
    }
    return (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) + padded(std::abs(year), 6);
}

// The fields of an ISO 8601 text, as written: the calendar and clock fields, the fraction's
// first six digits as microseconds, and the zone's offset when there is a zone.
struct IsoFields {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    qint64 microsecond = 0;
    bool zoned = false;
    qint64 offsetSeconds = 0;
};

// Reads the text by hand, as a regular expression would be too slow for the hundreds of
// thousands of dates of a download. The grammar, matched against the whole text:
//   [+-]? \d{4,6} -? \d\d -? \d\d
//   ( [T ] \d\d ( :? \d\d ( :? \d\d ( [.,] \d+ )? )? )? ( " "? [zZ] | " "? [+-] \d\d ( :? \d\d )?
//   )? )?
// with ASCII digits only. The date's hyphens may each be left out, so the year's length follows
// from where they stand.
class IsoReader {
public:
    explicit IsoReader(QStringView text) : text_(text) {}

    std::optional<IsoFields> read() {
        IsoFields fields;
        if (!readDate(fields)) {
            return std::nullopt;
        }
        if (atEnd()) {
            return fields;
        }
        if (!takeAny(u"T ") || !readClock(fields) || !readZone(fields) || !atEnd()) {
            return std::nullopt;
        }
        return fields;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    bool atEnd() const { return position_ == text_.size(); }
    bool nextIs(char16_t c) const { return !atEnd() && text_[position_] == c; }
    bool nextIsDigit() const { return !atEnd() && isDigit(text_[position_]); }
    bool takeAny(std::u16string_view choices) {
        if (atEnd() || choices.find(text_[position_].unicode()) == std::u16string_view::npos) {
            return false;
        }
        ++position_;
        return true;
    }
    // The next count characters as a number, when all of them are digits.
    bool takeDigits(qsizetype count, qint64& value) {
        if (position_ + count > text_.size()) {
            return false;
        }
        qint64 number = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const QChar c = text_[position_ + i];
            if (!isDigit(c)) {
                return false;
            }
            number = number * 10 + (c.unicode() - u'0');
        }
        position_ += count;
        value = number;
        return true;
    }
    static qint64 digitsValue(QStringView digits) {
        qint64 number = 0;
        for (const QChar c : digits) {
            number = number * 10 + (c.unicode() - u'0');
        }
        return number;
    }

    // The date runs up to the clock's separator or the end; within it only digits and hyphens,
    // placed as year-month-day, year-monthday, yearmonth-day or yearmonthday.
    bool readDate(IsoFields& fields) {
        qint64 sign = 1;
        if (nextIs(u'+') || nextIs(u'-')) {
            sign = text_[position_] == u'-' ? -1 : 1;
            ++position_;
        }
        const qsizetype start = position_;
        qsizetype end = start;
        std::array<qsizetype, 2> hyphens{};
        int hyphenCount = 0;
        while (end < text_.size() && (isDigit(text_[end]) || text_[end] == u'-')) {
            if (text_[end] == u'-') {
                if (hyphenCount == 2) {
                    return false;
                }
                hyphens[static_cast<size_t>(hyphenCount++)] = end - start;
            }
            ++end;
        }
        const qsizetype length = end - start;
        const QStringView date = text_.sliced(start, length);
        qsizetype yearLength = 0;
        qsizetype monthAt = 0;
        qsizetype dayAt = 0;
        if (hyphenCount == 0) {
            yearLength = length - 4;
            monthAt = yearLength;
            dayAt = yearLength + 2;
        } else if (hyphenCount == 2) {
            yearLength = hyphens[0];
            monthAt = yearLength + 1;
            dayAt = yearLength + 4;
            if (hyphens[1] != yearLength + 3 || length != yearLength + 6) {
                return false;
            }
        } else if (length == hyphens[0] + 5) {
            yearLength = hyphens[0];
            monthAt = yearLength + 1;
            dayAt = yearLength + 3;
        } else if (length == hyphens[0] + 3) {
            yearLength = hyphens[0] - 2;
            monthAt = yearLength;
            dayAt = yearLength + 3;
        } else {
            return false;
        }
        if (yearLength < 4 || yearLength > 6) {
            return false;
        }
        fields.year = sign * digitsValue(date.first(yearLength));
        fields.month = digitsValue(date.sliced(monthAt, 2));
        fields.day = digitsValue(date.sliced(dayAt, 2));
        position_ = end;
        return true;
    }

    // Hours, then minutes, seconds and a fraction, each only after the one before.
    bool readClock(IsoFields& fields) {
        if (!takeDigits(2, fields.hour)) {
            return false;
        }
        if (!nextIs(u':') && !nextIsDigit()) {
            return true;
        }
        takeAny(u":");
        if (!takeDigits(2, fields.minute)) {
            return false;
        }
        if (!nextIs(u':') && !nextIsDigit()) {
            return true;
        }
        takeAny(u":");
        if (!takeDigits(2, fields.second)) {
            return false;
        }
        if (!takeAny(u".,")) {
            return true;
        }
        const qsizetype start = position_;
        while (nextIsDigit()) {
            ++position_;
        }
        const QStringView digits = text_.sliced(start, position_ - start);
        if (digits.isEmpty()) {
            return false;
        }
        // The first six digits count; the rest are cut, not rounded.
        qint64 micros = digitsValue(digits.first(std::min<qsizetype>(digits.size(), 6)));
        for (qsizetype i = digits.size(); i < 6; ++i) {
            micros *= 10;
        }
        fields.microsecond = micros;
        return true;
    }

    // None, "Z" or a signed offset of hours and optional minutes, a blank allowed before.
    bool readZone(IsoFields& fields) {
        if (atEnd()) {
            return true;
        }
        takeAny(u" ");
        if (takeAny(u"zZ")) {
            fields.zoned = true;
            return true;
        }
        if (!nextIs(u'+') && !nextIs(u'-')) {
            return false;
        }
        const qint64 sign = text_[position_] == u'-' ? -1 : 1;
        ++position_;
        qint64 hours = 0;
        qint64 minutes = 0;
        if (!takeDigits(2, hours)) {
            return false;
        }
        if (nextIs(u':') || nextIsDigit()) {
            takeAny(u":");
            if (!takeDigits(2, minutes)) {
                return false;
            }
        }
        fields.zoned = true;
        fields.offsetSeconds = sign * (hours * 3600 + minutes * 60);
        return true;
    }

    QStringView text_;
    qsizetype position_ = 0;
};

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
    const std::optional<IsoFields> read = IsoReader(text).read();
    if (!read) {
        return std::nullopt;
    }
    if (std::abs(read->year) > kLargestParsedYear) {
        return std::nullopt;
    }
    qint64 micros = wallClockMicros(read->year, read->month, read->day, read->hour, read->minute,
                                    read->second, read->microsecond);
    micros -= read->offsetSeconds * kMicrosPerSecond;
    if (std::abs(micros) > kMaxMicrosecondsSinceEpoch + kSecondsPerDay * kMicrosPerSecond) {
        return std::nullopt;
    }
    if (!read->zoned) {
        micros = localInstantMicros(micros);
    }
    if (std::abs(micros) > kMaxMicrosecondsSinceEpoch) {
        return std::nullopt;
    }
    return DateTime(micros, read->zoned);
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
