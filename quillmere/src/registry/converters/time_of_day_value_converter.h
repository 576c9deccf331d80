#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Times of day: a date-time text gives its hour and minute, and so do the clock texts 14:05
// and 14:05:30; a five-character text must be a canonical time (25:00 is none). Written as
// 07:05.
class TimeOfDayValueConverter final : public PropertyValueConverter<TimeOfDay> {
public:
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;

    // The hour and minute of a clock text (hours and minutes, with or without seconds); none
    // for anything else.
    static std::optional<TimeOfDay> parseTimeOfDay(const Value& value);
    // The clock text read as a UTC time on 1 January of year 1.
    static std::optional<DateTime> parseTimeAsDate(const QString& text);
};

}  // namespace quillmere
