#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// How a time is entered: dial or typed, with or without switching.
enum class TimePickerEntryMode { dial, input, dialOnly, inputOnly };

template <>
struct EnumNames<TimePickerEntryMode> {
    static constexpr std::string_view type = "TimePickerEntryMode";
    static constexpr std::array<std::string_view, 4> names = {"dial", "input", "dialOnly",
                                                              "inputOnly"};
};

}  // namespace quillmere
