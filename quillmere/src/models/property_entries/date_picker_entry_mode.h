#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// How a date is entered: calendar or typed, with or without switching.
enum class DatePickerEntryMode { calendar, input, calendarOnly, inputOnly };

template <>
struct EnumNames<DatePickerEntryMode> {
    static constexpr std::string_view type = "DatePickerEntryMode";
    static constexpr std::array<std::string_view, 4> names = {"calendar", "input", "calendarOnly",
                                                              "inputOnly"};
};

}  // namespace quillmere
