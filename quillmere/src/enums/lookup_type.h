#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The reference data a local lookup question searches; other when a definition names none.
enum class LookupType {
    species,
    contact,
    registerRecord,
    registerRecordCondition,
    onlineServices,
    planComponent,
    other
};

template <>
struct EnumNames<LookupType> {
    static constexpr std::string_view type = "LookupType";
    static constexpr std::array<std::string_view, 7> names = {
        "species",        "contact",       "registerRecord", "registerRecordCondition",
        "onlineServices", "planComponent", "other"};
};

}  // namespace quillmere
