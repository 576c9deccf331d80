#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// Whether a map question may plot no, one or many points, lines or polygons.
enum class PlotterOption { notAvailable, single, multiple };

template <>
struct EnumNames<PlotterOption> {
    static constexpr std::string_view type = "PlotterOption";
    static constexpr std::array<std::string_view, 3> names = {"notAvailable", "single", "multiple"};
};

}  // namespace quillmere
