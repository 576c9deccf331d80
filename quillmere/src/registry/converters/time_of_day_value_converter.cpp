/*
 * Reads times of day from date-time texts, clock texts and stored times, keeping only the hour and
 * minute. Clock texts are completed to a full UTC date-time first, so DateTime does the parsing.
 */
#include "quillmere/src/registry/converters/time_of_day_value_converter.h"

namespace quillmere {

namespace {

const QString kDayOne = QStringLiteral("0001-01-01 ");

QString clockText(const TimeOfDay& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

}  // namespace

TimeOfDayValueConverter::Optional TimeOfDayValueConverter::parseValue(const QString& text) const {
    std::optional<DateTime> dateTime = DateTime::tryParse(text);
    if (!dateTime) {
        dateTime = parseTimeAsDate(text);
    }
    if (!dateTime) {
        return std::nullopt;
    }
    const TimeOfDay time(dateTime->hour(), dateTime->minute());
    // A five-character text must equal its own rewritten form: if 25:00 were read as 01:00, the
    // two would differ and the result is none. Longer texts such as 14:05:30 cannot match and skip
    // the comparison.
    if (text.size() != 5 || clockText(time) == text) {
        return time;
    }
    return std::nullopt;
}

QString TimeOfDayValueConverter::valueAsString(const Optional& value) const {
    return value ? clockText(*value) : QString();
}

std::optional<TimeOfDay> TimeOfDayValueConverter::parseTimeOfDay(const Value& value) {
    // A time revived from stored answers is written 9:5, which the clock reading refuses.
    if (const TimeOfDay* time = value.asTimeOfDay()) {
        return *time;
    }
    const QString* text = value.asText();
    if (!text) {
        return std::nullopt;
    }
    const std::optional<DateTime> dateTime = parseTimeAsDate(*text);
    if (!dateTime) {
        return std::nullopt;
    }
    return TimeOfDay(dateTime->hour(), dateTime->minute());
}

std::optional<DateTime> TimeOfDayValueConverter::parseTimeAsDate(const QString& text) {
    // 14:05 becomes 0001-01-01 14:05:00Z here; 14:05:30 already has its seconds and needs the
    // second form below.
    if (std::optional<DateTime> withSeconds = DateTime::tryParse(kDayOne + text + ":00Z")) {
        return withSeconds;
    }
    return DateTime::tryParse(kDayOne + text + QLatin1Char('Z'));
}

}  // namespace quillmere
