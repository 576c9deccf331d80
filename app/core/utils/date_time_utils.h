#pragma once

#include <QString>
#include <optional>

#include "date_time.h"

namespace tarnwell {

// Display and storage forms of dates. The database keeps a calendar day as the UTC instant of
// local midnight of that day, except a bare server date (yyyy-MM-dd), which stays at UTC
// midnight.
class DateTimeUtils {
public:
    // "hh:mma dd/MM/yyyy" in local time ("02:05PM 14/03/2025"); nothing shows as "".
    static QString convertUTCToLocalDateTime(const std::optional<DateTime>& dateTime);
    // "dd/MM/yy hh:mm a" in local time ("14/03/25 02:05 PM"), English markers on every system.
    static QString convertToLocalShortDateTime(const DateTime& dateTime);
    // "dd/MM/yyyy" in local time; nothing shows as "".
    static QString convertUTCToLocalDate(const std::optional<DateTime>& dateTime);

    // The local date-time of a "y-M-d" date and an "h:m" time; without a time, UTC midnight of
    // the date. Pieces that are not integers throw FormatException.
    static DateTime fromDateTimeString(const QString& date, const std::optional<QString>& time);
    static DateTime fromUTCDateString(const QString& date);

    static std::optional<DateTime> normalizeUtcStringToStorageUtcByLocalDate(
        const std::optional<QString>& text);
    static std::optional<DateTime> normalizeDateStringToStorageUtcByLocalDate(const QString& text);
    static DateTime normalizeUtcToStorageUtcByLocalDate(const DateTime& dateTime);
};

}  // namespace tarnwell
