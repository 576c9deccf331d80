/*
 * Filters nulls out of lists and maps, and sets or compares times of day.
 */
#include "quillmere/src/functions/engine_extensions.h"

#include "quillmere/src/functions/date_time_reading.h"

namespace quillmere {

ValueList EngineExtensions::whereNotNullable(const ValueList& values) {
    ValueList present;
    for (const Value& value : values) {
        if (!value.isNull()) {
            present.push_back(value);
        }
    }
    return present;
}

ValueMap& EngineExtensions::addNonNullValues(ValueMap& target, ValueMap& other) {
    // Removing nulls first keeps them from overwriting target: {a: 1} with {a: null, b: 2} gives
    // {a: 1, b: 2} and leaves other as {b: 2}.
    for (const QString& key : other.keys()) {
        if (other.value(key).isNull()) {
            other.remove(key);
        }
    }
    for (const auto& [key, value] : other) {
        target.insert(key, value);
    }
    return target;
}

DateTime EngineExtensions::applied(const DateTime& dateTime, const TimeOfDay& time) {
    // Rebuilding through the matching factory keeps the zone; 10:20:33 UTC with 08:05 gives
    // 08:05:33 UTC.
    const auto make = dateTime.isUtc() ? &DateTime::utc : &DateTime::local;
    return make(dateTime.year(), dateTime.month(), dateTime.day(), time.hour(), time.minute(),
                dateTime.second(), dateTime.millisecond(), dateTime.microsecond());
}

int EngineExtensions::compare(const TimeOfDay& first, const TimeOfDay& second) {
    return DateTimeReading::compareTimes(first, second);
}

}  // namespace quillmere
