/*
 * Defines what a date-time field can pick, with the text name of each choice.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// What a date-time field picks.
enum class DateTimeFieldPickerMode { date, time, dateAndTime };

template <>
struct EnumNames<DateTimeFieldPickerMode> {
    // The names follow the enumerators' order.
    static constexpr std::string_view type = "DateTimeFieldPickerMode";
    static constexpr std::array<std::string_view, 3> names = {"date", "time", "dateAndTime"};
};

}  // namespace quillmere
