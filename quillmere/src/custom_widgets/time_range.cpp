/*
 * Compares times of day with optional limits, moves a time onto a limit, and words the message
 * shown for a refused one. All comparisons use minutes since midnight, so 08:30 weighs 510. Both
 * limits count as inside the range.
 */
#include "quillmere/src/custom_widgets/time_range.h"

namespace quillmere {

namespace {

QString clockText(const TimeOfDay& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

}  // namespace

bool TimeRange::isSelectable(const std::optional<TimeOfDay>& time) const {
    if (!time) {
        return true;
    }
    const int minutes = minutesOf(*time);
    if (minTime && minutes < minutesOf(*minTime)) {
        return false;
    }
    // A range does not wrap past midnight: with a minimum of 22:00 (1320) and a maximum of 06:00
    // (360), no present time passes both checks.
    return !(maxTime && minutes > minutesOf(*maxTime));
}

TimeOfDay TimeRange::setToValidTime(const TimeOfDay& time) const {
    const int minutes = minutesOf(time);
    if (minTime && minutes < minutesOf(*minTime)) {
        return *minTime;
    }
    if (maxTime && minutes > minutesOf(*maxTime)) {
        return *maxTime;
    }
    // A time inside the limits moves too: 12:00 in 08:00 to 17:30 gives 08:00. Callers that want
    // to keep a valid time must test isSelectable first.
    if (minTime) {
        return *minTime;
    }
    return maxTime.value_or(time);
}

std::optional<QString> TimeRange::failureMessage() const {
    if (minTime && maxTime) {
        return QStringLiteral("Enter a time between ") + clockText(*minTime)
               + QStringLiteral(" and ") + clockText(*maxTime);
    }
    if (minTime) {
        return QStringLiteral("Enter a time on or after ") + clockText(*minTime);
    }
    if (maxTime) {
        return QStringLiteral("Enter a time on or before ") + clockText(*maxTime);
    }
    return std::nullopt;
}

}  // namespace quillmere
