/*
 * Lists the label styles and gives each its text name.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The style of a label.
enum class LabelDisplayType { heading, importantNote, none, note, termsAndConditions, normal };

template <>
struct EnumNames<LabelDisplayType> {
    static constexpr std::string_view type = "LabelDisplayType";
    // Must follow the enumeration's order: none has the value 2 and takes names[2], normal the
    // last, 5.
    static constexpr std::array<std::string_view, 6> names = {
        "heading", "importantNote", "none", "note", "termsAndConditions", "normal"};
};

}  // namespace quillmere
