/*
 * Pairs the keyboard kinds with a table of their spellings, so that a kind can be found by its
 * text.
 */
#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The on-screen keyboard kind of a text field.
enum class TextInputType {
    datetime,
    emailAddress,
    multiline,
    name,
    none,
    number,
    phone,
    streetAddress,
    text,
    twitter,
    url,
    visiblePassword,
    webSearch
};

template <>
struct EnumNames<TextInputType> {
    static constexpr std::string_view type = "TextInputType";
    // In the order of the enumerators, as a name's position stands for the kind's value: number is
    // 5 and names[5] is "number".
    static constexpr std::array<std::string_view, 13> names = {
        "datetime", "emailAddress",    "multiline",     "name", "none",
        "number",   "phone",           "streetAddress", "text", "twitter",
        "url",      "visiblePassword", "webSearch"};
};

}  // namespace quillmere
