/*
 * Defines the self-validation modes together with their text names and the type name that
 * AutoValidateModePropertyEntry accepts as a prefix.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// When a question's field validates by itself.
enum class AutovalidateMode { disabled, always, onUserInteraction, onUnfocus };

template <>
struct EnumNames<AutovalidateMode> {
    static constexpr std::string_view type = "AutovalidateMode";
    // The names stand in the order of the enumerators.
    static constexpr std::array<std::string_view, 4> names = {"disabled", "always",
                                                              "onUserInteraction", "onUnfocus"};
};

}  // namespace quillmere
