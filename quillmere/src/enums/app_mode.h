#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The kind of build that opened the form; only the evaluations viewer reads it.
enum class AppMode { dev, test, prod };

template <>
struct EnumNames<AppMode> {
    static constexpr std::string_view type = "AppMode";
    static constexpr std::array<std::string_view, 3> names = {"dev", "test", "prod"};
};

}  // namespace quillmere
