/*
 * Lists the forms a boolean question can take and gives each its text name.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// How a boolean question shows itself.
enum class BooleanDisplayType {
    button,
    checkboxOnly,
    checkboxTile,
    dropdown,
    switchTile,
    switchOnly
};

template <>
struct EnumNames<BooleanDisplayType> {
    static constexpr std::string_view type = "BooleanDisplayType";
    // Matched by position: switchTile has the value 4, so its name must stay at index 4.
    static constexpr std::array<std::string_view, 6> names = {
        "button", "checkboxOnly", "checkboxTile", "dropdown", "switchTile", "switchOnly"};
};

}  // namespace quillmere
