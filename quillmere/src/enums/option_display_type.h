/*
 * Lists the layouts of an option question and gives each its text name.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// How an option question lays out its choices.
enum class OptionDisplayType {
    dropdownlist,
    multiselectdropdownlist,
    verticalcheckboxes,
    horizontalcheckboxes,
    verticalradiobuttons,
    horizontalradiobuttons,
    booleanbutton
};

template <>
struct EnumNames<OptionDisplayType> {
    static constexpr std::string_view type = "OptionDisplayType";
    // enumFromName matches case exactly, so "dropdownList" finds nothing. A new layout needs its
    // name at its own position, as booleanbutton is 6 in both lists.
    static constexpr std::array<std::string_view, 7> names = {
        "dropdownlist",         "multiselectdropdownlist", "verticalcheckboxes",
        "horizontalcheckboxes", "verticalradiobuttons",    "horizontalradiobuttons",
        "booleanbutton"};
};

}  // namespace quillmere
