#include "quillmere/src/models/property_entries/time_of_day_property_entry.h"

namespace quillmere {

std::optional<TimeOfDay> TimeOfDayPropertyEntry::checkValueOtherTypes(const Value& value) const {
    const QString* text = value.asText();
    if (!text) {
        return std::nullopt;
    }
    // Read as the time of a date-time: first as hours and minutes, then with seconds given.
    const QString dated = QStringLiteral("0001-01-01 ") + *text;
    std::optional<DateTime> read = DateTime::tryParse(dated + QStringLiteral(":00Z"));
    if (!read) {
        read = DateTime::tryParse(dated + QLatin1Char('Z'));
    }
    if (!read) {
        return std::nullopt;
    }
    return TimeOfDay(read->hour(), read->minute());
}

}  // namespace quillmere
