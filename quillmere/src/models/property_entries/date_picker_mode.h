#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The view a date picker opens on.
enum class DatePickerMode { day, year };

template <>
struct EnumNames<DatePickerMode> {
    static constexpr std::string_view type = "DatePickerMode";
    static constexpr std::array<std::string_view, 2> names = {"day", "year"};
};

}  // namespace quillmere
