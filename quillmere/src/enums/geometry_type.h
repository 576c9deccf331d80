#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The kind of geometry of a map answer; its names are written in lower case.
enum class GeometryType {
    point,
    polygon,
    linestring,
    multipoint,
    multilinestring,
    multipolygon,
    unknown
};

template <>
struct EnumNames<GeometryType> {
    static constexpr std::string_view type = "GeometryType";
    static constexpr std::array<std::string_view, 7> names = {
        "point",           "polygon",      "linestring", "multipoint",
        "multilinestring", "multipolygon", "unknown"};
};

}  // namespace quillmere
