/*
 * Formats instants as local-time text and turns date text into instants. The display methods
 * convert to local time first and then build their text from the calendar fields through shared
 * padding helpers. Text meant for storage takes one of two paths: a bare date becomes UTC midnight
 * of that day, while other text is parsed, reduced to its local calendar day and kept as the UTC
 * instant of that day's local midnight. No state is held, but the results depend on the system's
 * time zone.
 */
#include "date_time_utils.h"

#include <QRegularExpression>
#include <QStringView>
#include <array>

#include "core/error/format_exception.h"

namespace tarnwell {

namespace {

QString paddedTwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayMonthYear(const DateTime& local) {
    return paddedTwoDigits(local.day()) + QLatin1Char('/') + paddedTwoDigits(local.month())
           + QLatin1Char('/') + QStringLiteral("%1").arg(local.year(), 4, 10, QLatin1Char('0'));
}

// "hh:mm" on a 12-hour clock.
QString clockTime(const DateTime& local) {
    // Hours 0 and 12 both leave a remainder of 0 and show as 12; hour 14 shows as 2.
    const int hour12 = local.hour() % 12 == 0 ? 12 : local.hour() % 12;
    return paddedTwoDigits(hour12) + QLatin1Char(':') + paddedTwoDigits(local.minute());
}

// Always the English markers: the system's locale does not change them.
QString meridiem(const DateTime& local) {
    return local.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
}

// The first pieces of a text split at a separator, each read as an integer; at most three.
// Read through views, as the job list sorts by these for every scheduled job.
std::array<int, 3> integerPieces(const QString& text, QChar separator, int count) {
    const QStringView whole(text);
    // One separator makes two pieces, so "10:30" passes for a count of 2. Checking this first
    // keeps the loop from starting a piece beyond the end of the text.
    if (whole.count(separator) + 1 < count) {
        throw FormatException(QStringLiteral("Missing a part of ") + text);
    }
    std::array<int, 3> values{};
    qsizetype start = 0;
    // Pieces after the count are not read: "10:30:45" with a count of 2 gives 10 and 30, and the
    // third value stays 0.
    for (int i = 0; i < count; ++i) {
        qsizetype end = whole.indexOf(separator, start);
        if (end < 0) {
            // The last piece has no separator after it and runs to the end of the text.
            end = whole.size();
        }
        const QStringView piece = whole.sliced(start, end - start);
        bool ok = false;
        values[static_cast<size_t>(i)] = piece.trimmed().toInt(&ok);
        if (!ok) {
            throw FormatException(QStringLiteral("Invalid number ") + piece.toString());
        }
        start = end + 1;
    }
    return values;
}

// Anchored with \z: "$" would also match before a final line break.
bool isBareDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}\z)"));
    return pattern.match(text).hasMatch();
}

}  // namespace

QString DateTimeUtils::convertUTCToLocalDateTime(const std::optional<DateTime>& dateTime) {
    if (!dateTime) {
        return {};
    }
    const DateTime local = dateTime->toLocal();
    return clockTime(local) + meridiem(local) + QLatin1Char(' ') + dayMonthYear(local);
}

QString DateTimeUtils::convertToLocalShortDateTime(const DateTime& dateTime) {
    const DateTime local = dateTime.toLocal();
    return paddedTwoDigits(local.day()) + QLatin1Char('/') + paddedTwoDigits(local.month())
           + QLatin1Char('/') + paddedTwoDigits(local.year() % 100) + QLatin1Char(' ')
           + clockTime(local) + QLatin1Char(' ') + meridiem(local);
}

QString DateTimeUtils::convertUTCToLocalDate(const std::optional<DateTime>& dateTime) {
    return dateTime ? dayMonthYear(dateTime->toLocal()) : QString();
}

DateTime DateTimeUtils::fromDateTimeString(const QString& date,
                                           const std::optional<QString>& time) {
    if (!time) {
        return fromUTCDateString(date);
    }
    const std::array<int, 3> day = integerPieces(date, QLatin1Char('-'), 3);
    const std::array<int, 3> clock = integerPieces(*time, QLatin1Char(':'), 2);
    return DateTime::local(day[0], day[1], day[2], clock[0], clock[1]);
}

DateTime DateTimeUtils::fromUTCDateString(const QString& date) {
    const std::array<int, 3> day = integerPieces(date, QLatin1Char('-'), 3);
    return DateTime::utc(day[0], day[1], day[2]);
}

std::optional<DateTime> DateTimeUtils::normalizeUtcStringToStorageUtcByLocalDate(
    const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    return normalizeDateStringToStorageUtcByLocalDate(*text);
}

std::optional<DateTime> DateTimeUtils::normalizeDateStringToStorageUtcByLocalDate(
    const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // A bare date skips the local-day step, so 2025-03-14 is stored as 00:00 UTC of that day
    // whatever the system's time zone is.
    if (isBareDate(text)) {
        return fromUTCDateString(text);
    }
    // Text that cannot be parsed gives no value here, unlike parseDateTime, which throws.
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    if (!parsed) {
        return std::nullopt;
    }
    return normalizeUtcToStorageUtcByLocalDate(*parsed);
}

DateTime DateTimeUtils::normalizeUtcToStorageUtcByLocalDate(const DateTime& dateTime) {
    const DateTime local = dateTime.toLocal();
    // Two hours ahead of UTC, 2025-03-14 23:30 UTC is already 01:30 on the 15th, so midnight of
    // the 15th is taken, which is 2025-03-14 22:00 UTC. Normalizing that result again in the same
    // zone gives it back unchanged.
    return DateTime::local(local.year(), local.month(), local.day()).toUtc();
}

}  // namespace tarnwell
