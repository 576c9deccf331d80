#pragma once

#include <optional>

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// How the date and time functions read their arguments; what does not read gives none.
class DateTimeReading {
public:
    // A date-time; a time of day on 1 January 2000, local time; an ISO 8601 text, else a text
    // of the form yyyy/MM/dd HH:mm:ss, local time.
    static std::optional<DateTime> parseDateTime(const Value& value);
    // A time of day; a date-time's hour and minute; a text of the form HH:mm.
    static std::optional<TimeOfDay> parseTimeOfDay(const Value& value);
    // By minutes of the day: -1, 0 or 1.
    static int compareTimes(const TimeOfDay& left, const TimeOfDay& right);
};

}  // namespace quillmere
