#include "date_time.h"

#include <QRegularExpression>
#include <cmath>
#include <ctime>

#include "core/error/format_exception.h"

namespace tarnwell {

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kSecondsPerDay = 86'400;

qint64 floorDivide(qint64 value, qint64 divisor) {
    qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date; the month must be 1 to 12.
qint64 daysFromCivil(qint64 year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const qint64 era = floorDivide(year, 400);
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(qint64 days, int& year, int& month, int& day) {
    days += 719468;
    const qint64 era = floorDivide(days, 146097);
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

qint64 subSecondMicros(int millisecond, int microsecond) {
    return static_cast<qint64>(millisecond) * 1000 + microsecond;
}

qint64 utcMicros(int year, int month, int day, int hour, int minute, int second, int millisecond,
                 int microsecond) {
    const qint64 monthIndex = static_cast<qint64>(month) - 1;
    const qint64 normalisedYear = year + floorDivide(monthIndex, 12);
    const int normalisedMonth = static_cast<int>(monthIndex - floorDivide(monthIndex, 12) * 12) + 1;
    const qint64 days = daysFromCivil(normalisedYear, normalisedMonth, 1) + day - 1;
    const qint64 seconds =
        days * kSecondsPerDay + static_cast<qint64>(hour) * 3600 + minute * 60LL + second;
    return seconds * kMicrosPerSecond + subSecondMicros(millisecond, microsecond);
}

qint64 localMicros(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   int microsecond) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    return static_cast<qint64>(seconds) * kMicrosPerSecond
           + subSecondMicros(millisecond, microsecond);
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString yearText(int year) {
    if (year >= 0 && year <= 9999) {
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    }
    if (year < 0 && year >= -9999) {
        return QStringLiteral("-%1").arg(-year, 4, 10, QLatin1Char('0'));
    }
    return (year < 0 ? QStringLiteral("-") : QStringLiteral("+"))
           + QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
}

// Microseconds from the digits of a fraction of a second, rounded at the seventh digit.
qint64 fractionMicros(const QString& digits) {
    if (digits.isEmpty()) {
        return 0;
    }
    const QString padded = (digits + QStringLiteral("0000000")).left(7);
    return (padded.toLongLong() + 5) / 10;
}

const QRegularExpression& isoPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d{2})-?(\d{2}))"
                       R"((?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)"
                       R"(( ?[Zz]| ?([+-])(\d{2})(?::?(\d{2}))?)?)?$)"));
    return pattern;
}

}  // namespace

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, int microsecond) {
    return {utcMicros(year, month, day, hour, minute, second, millisecond, microsecond), true};
}

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second,
                         int millisecond, int microsecond) {
    return {localMicros(year, month, day, hour, minute, second, millisecond, microsecond), false};
}

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc) {
    return {microseconds, isUtc};
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    return {value.toMSecsSinceEpoch() * 1000, value.timeSpec() == Qt::UTC};
}

DateTime DateTime::now() {
    return fromQDateTime(QDateTime::currentDateTime());
}

qint64 DateTime::millisecondsSinceEpoch() const {
    return floorDivide(microseconds_, 1000);
}

std::optional<DateTime> DateTime::tryParse(const QString& text) {
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const auto number = [&match](int group) {
        return match.captured(group).toInt();
    };
    const int year = number(1);
    const int month = number(2);
    const int day = number(3);
    const int hour = number(4);
    const int minute = number(5);
    const int second = number(6);
    const qint64 fraction = fractionMicros(match.captured(7));
    const bool hasZone = match.capturedLength(8) > 0;
    if (!hasZone) {
        return DateTime(localMicros(year, month, day, hour, minute, second, 0, 0) + fraction,
                        false);
    }
    qint64 micros = utcMicros(year, month, day, hour, minute, second, 0, 0) + fraction;
    if (match.capturedLength(9) > 0) {
        const qint64 offsetMinutes = number(10) * 60LL + number(11);
        const qint64 sign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        micros -= sign * offsetMinutes * 60 * kMicrosPerSecond;
    }
    return DateTime(micros, true);
}

DateTime DateTime::parse(const QString& text) {
    if (auto value = tryParse(text)) {
        return *value;
    }
    throw FormatException(QStringLiteral("Invalid date format ") + text);
}

DateTime::Fields DateTime::fields() const {
    const qint64 seconds = floorDivide(microseconds_, kMicrosPerSecond);
    const int micros = static_cast<int>(microseconds_ - seconds * kMicrosPerSecond);
    if (isUtc_) {
        const qint64 days = floorDivide(seconds, kSecondsPerDay);
        const qint64 secondOfDay = seconds - days * kSecondsPerDay;
        Fields result{};
        civilFromDays(days, result.year, result.month, result.day);
        result.hour = static_cast<int>(secondOfDay / 3600);
        result.minute = static_cast<int>(secondOfDay % 3600 / 60);
        result.second = static_cast<int>(secondOfDay % 60);
        result.microsecond = micros;
        return result;
    }
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     micros};
}

QString DateTime::toIso8601String() const {
    const Fields value = fields();
    QString text = yearText(value.year) + QLatin1Char('-') + twoDigits(value.month)
                   + QLatin1Char('-') + twoDigits(value.day) + QLatin1Char('T')
                   + twoDigits(value.hour) + QLatin1Char(':') + twoDigits(value.minute)
                   + QLatin1Char(':') + twoDigits(value.second) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(value.microsecond / 1000, 3, 10, QLatin1Char('0'));
    if (value.microsecond % 1000 != 0) {
        text += QStringLiteral("%1").arg(value.microsecond % 1000, 3, 10, QLatin1Char('0'));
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

QDateTime DateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(),
                                          isUtc_ ? Qt::UTC : Qt::LocalTime);
}

}  // namespace tarnwell
