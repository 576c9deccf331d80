#pragma once

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// Small helpers that the engine functions share with the elements.
class EngineExtensions {
public:
    // The elements that are not none, in order.
    static ValueList whereNotNullable(const ValueList& values);
    // Drops every none entry from other (which changes), then puts the rest into target over
    // entries of the same key; gives target.
    static ValueMap& addNonNullValues(ValueMap& target, ValueMap& other);
    // The date-time with the time's hour and minute, in its own zone; other parts unchanged.
    static DateTime applied(const DateTime& dateTime, const TimeOfDay& time);
    // By minutes of the day: 1 when first is later, -1 when earlier, 0 when equal.
    static int compare(const TimeOfDay& first, const TimeOfDay& second);
};

}  // namespace quillmere
